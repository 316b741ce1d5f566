#include "calendar/win32/spin_edit.h"

#include <commctrl.h>

#include <optional>

namespace {

// The user's decimal separator, as the regional settings give it now.
wchar_t DecimalSeparator() {
  wchar_t Separator[4] = L".";
  GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, Separator, 4);
  return Separator[0];
}

}  // namespace

TSpinEdit::TSpinEdit(HWND Parent, DWORD Style, const TPlace& Place, HFONT Font, const TSpinEditRules& Rules)
    : FRules(Rules) {
  const HINSTANCE Instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(Parent, GWLP_HINSTANCE));
  // A Unicode edit control, so that each typed character arrives whole
  // (in the ANSI code page a character can take two messages).
  FEdit = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | Style | ES_AUTOHSCROLL,
                          Place.Left, Place.Top, Place.Width, Place.Height, Parent,
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(IdSpinEdit1)), Instance, nullptr);
  SendMessageW(FEdit, WM_SETFONT, reinterpret_cast<WPARAM>(Font), FALSE);
  SendMessageW(FEdit, EM_LIMITTEXT, static_cast<WPARAM>(FRules.MaxLength), 0);
  SetWindowSubclass(FEdit, EditProc, 0, reinterpret_cast<DWORD_PTR>(this));

  // The buttons take the right end of the place, and the edit control the
  // rest. The up-down control does not write the number itself: its
  // UDN_DELTAPOS goes to Step, which applies the field's rules.
  const int ArrowsWidth = GetSystemMetrics(SM_CXVSCROLL);
  SetWindowPos(FEdit, nullptr, 0, 0, Place.Width - ArrowsWidth, Place.Height, SWP_NOMOVE | SWP_NOZORDER);
  FArrows = CreateWindowExA(0, UPDOWN_CLASSA, "", WS_CHILD | (Style & WS_VISIBLE) | UDS_ARROWKEYS,
                            Place.Left + Place.Width - ArrowsWidth, Place.Top, ArrowsWidth, Place.Height, Parent,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(IdSpinEdit1Arrows)), Instance, nullptr);
  SendMessageA(FArrows, UDM_SETBUDDY, reinterpret_cast<WPARAM>(FEdit), 0);
  // Taking a buddy moves the up-down control: put it back in its place.
  SetWindowPos(FArrows, nullptr, Place.Left + Place.Width - ArrowsWidth, Place.Top, ArrowsWidth, Place.Height,
               SWP_NOZORDER | SWP_NOACTIVATE);
  // Up counts up; every step is one, however long a button is held.
  SendMessageA(FArrows, UDM_SETRANGE32, static_cast<WPARAM>(FRules.MinValue), FRules.MaxValue);
  UDACCEL Accel{0, 1};
  SendMessageA(FArrows, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&Accel));
}

TSpinEdit::~TSpinEdit() {
  if (IsWindow(FEdit)) RemoveWindowSubclass(FEdit, EditProc, 0);
}

std::string TSpinEdit::Text() const {
  const int Length = GetWindowTextLengthA(FEdit);
  std::string Result(static_cast<std::size_t>(Length) + 1, '\0');
  Result.resize(static_cast<std::size_t>(GetWindowTextA(FEdit, Result.data(), Length + 1)));
  return Result;
}

void TSpinEdit::SetText(const std::string& Text) { SetWindowTextA(FEdit, Text.c_str()); }

void TSpinEdit::Step(int Delta) {
  if (Delta != 0) SetText(FRules.Stepped(Text(), Delta > 0 ? 1 : -1));
}

LRESULT CALLBACK TSpinEdit::EditProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam, UINT_PTR,
                                     DWORD_PTR Self) {
  TSpinEdit& Field = *reinterpret_cast<TSpinEdit*>(Self);
  switch (Message) {
    case WM_GETDLGCODE: {
      // Enter comes to the field, to be refused, instead of going to the
      // window as the dialog keys do.
      const MSG* Key = reinterpret_cast<const MSG*>(LParam);
      const LRESULT Code = DefSubclassProc(Window, Message, WParam, LParam);
      if (Key != nullptr && Key->message == WM_KEYDOWN && Key->wParam == VK_RETURN) return Code | DLGC_WANTMESSAGE;
      return Code;
    }
    case WM_CHAR:
      return Field.OnChar(WParam, LParam);
    case WM_KILLFOCUS:
      Field.OnKillFocus(reinterpret_cast<HWND>(WParam));
      break;
    default:
      break;
  }
  return DefSubclassProc(Window, Message, WParam, LParam);
}

LRESULT TSpinEdit::OnChar(WPARAM Character, LPARAM LParam) {
  if (TypedCharacter(static_cast<char32_t>(Character), DecimalSeparator()) == TTypedKey::Refuse) {
    MessageBeep(MB_OK);
    return 0;
  }
  return DefSubclassProc(FEdit, WM_CHAR, Character, LParam);
}

void TSpinEdit::OnKillFocus(HWND To) {
  // Only a move to another control of the window corrects the number: not
  // another program, a message box or the colour chooser taking the focus.
  const bool ToAnotherControl = To != nullptr && To != FEdit && IsChild(GetParent(FEdit), To);
  const std::optional<std::string> Corrected = FRules.TextOnLeaving(Text(), ToAnotherControl);
  if (Corrected) SetText(*Corrected);
}
