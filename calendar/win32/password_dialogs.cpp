/*
 * Builds two small boxes on TModalDialog and turns their outcome into optional values. Run opens
 * the dialog, OnInit makes its controls, and OnCommand copies the fields into members of the box.
 * Those members outlive the dialog's window, so the Ask functions can return them once Run has
 * given IDOK.
 */
#include "calendar/win32/password_dialogs.h"

#include "calendar/win32/modal_dialog.h"

namespace {

constexpr DWORD EditStyle = WS_TABSTOP | ES_AUTOHSCROLL;
// Without SS_NOPREFIX an ampersand in an address would vanish and underline the character after
// it.
constexpr DWORD LabelStyle = SS_LEFT | SS_NOPREFIX;

class TPasswordBox : public TModalDialog {
 public:
  explicit TPasswordBox(const std::string& Address) : FAddress(Address) {}
  std::string Password;

 private:
  void OnInit() override {
    AddControl(L"STATIC", "Dayloom needs the password of the calendar at", LabelStyle, {12, 12, 306, 16}, -1);
    // A long address breaks anywhere, as in an edit control.
    AddControl(L"STATIC", FAddress, LabelStyle | SS_EDITCONTROL, {12, 30, 306, 32}, IdAddressText);
    AddControl(L"STATIC", "Password:", LabelStyle, {12, 73, 70, 16}, IdPasswordLabel);
    const HWND Edit =
        AddControl(L"EDIT", "", EditStyle | ES_PASSWORD, {84, 70, 234, 21}, IdPasswordEdit, WS_EX_CLIENTEDGE);
    AddControl(L"BUTTON", "OK", WS_TABSTOP | BS_DEFPUSHBUTTON, {162, 104, 75, 25}, IDOK);
    AddControl(L"BUTTON", "Cancel", WS_TABSTOP | BS_PUSHBUTTON, {243, 104, 75, 25}, IDCANCEL);
    SetFocus(Edit);
  }
  void OnCommand(int Id, int Code) override {
    // The field is read before the base class ends the dialog: once Run returns, the controls are
    // gone.
    if (Id == IDOK) Password = WindowTextOf(Item(IdPasswordEdit));
    TModalDialog::OnCommand(Id, Code);
  }

  std::string FAddress;
};

class TAddressBox : public TModalDialog {
 public:
  std::string Address;
  std::string Password;

 private:
  void OnInit() override {
    AddControl(L"STATIC", "Address:", LabelStyle, {12, 15, 70, 16}, IdAddressText);
    const HWND Edit = AddControl(L"EDIT", "", EditStyle, {84, 12, 294, 21}, IdAddressEdit, WS_EX_CLIENTEDGE);
    AddControl(L"STATIC", "Password:", LabelStyle, {12, 42, 70, 16}, IdPasswordLabel);
    AddControl(L"EDIT", "", EditStyle | ES_PASSWORD, {84, 39, 294, 21}, IdPasswordEdit, WS_EX_CLIENTEDGE);
    AddControl(L"STATIC", "Leave it empty for a calendar that needs none.", LabelStyle, {84, 64, 294, 16},
               IdPasswordHint);
    EnableWindow(AddControl(L"BUTTON", "OK", WS_TABSTOP | BS_DEFPUSHBUTTON, {222, 92, 75, 25}, IDOK), FALSE);
    AddControl(L"BUTTON", "Cancel", WS_TABSTOP | BS_PUSHBUTTON, {303, 92, 75, 25}, IDCANCEL);
    SetFocus(Edit);
  }
  void OnCommand(int Id, int Code) override {
    // Each change to the address sets OK anew, so emptying the field greys it again. The text is
    // not trimmed: a single space enables OK.
    if (Id == IdAddressEdit && Code == EN_CHANGE) {
      EnableWindow(Item(IDOK), GetWindowTextLengthW(Item(IdAddressEdit)) > 0);
      return;
    }
    // Enter in a field while OK is greyed adds nothing.
    if (Id == IDOK && !IsWindowEnabled(Item(IDOK))) return;
    if (Id == IDOK) {
      Address = WindowTextOf(Item(IdAddressEdit));
      Password = WindowTextOf(Item(IdPasswordEdit));
    }
    TModalDialog::OnCommand(Id, Code);
  }
};

}  // namespace

std::optional<std::string> AskCalendarPassword(HWND Owner, const std::string& Address) {
  TPasswordBox Box(Address);
  // The client area leaves 12 pixels beyond the Cancel button: 243 + 75 + 12 = 330 across and 104
  // + 25 + 12 = 141 down. Moving the buttons means changing these sizes too.
  if (Box.Run(Owner, "Dayloom", 330, 141) != IDOK) return std::nullopt;
  return Box.Password;
}

std::optional<TAddressEntry> AskCalendarAddress(HWND Owner) {
  TAddressBox Box;
  if (Box.Run(Owner, "Add address", 390, 129) != IDOK) return std::nullopt;
  return TAddressEntry{Box.Address, Box.Password};
}
