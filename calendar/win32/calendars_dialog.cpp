#include "calendar/win32/calendars_dialog.h"

#include <commctrl.h>
#include <commdlg.h>

#include <optional>
#include <string>
#include <vector>

#include "calendar/form/calendar_sources.h"
#include "calendar/form/form_logic.h"
#include "calendar/win32/modal_dialog.h"
#include "calendar/win32/password_dialogs.h"
#include "platform/address_scheme.h"
#include "platform/window_font.h"
#include "platform/windows/wide_text.h"

namespace {

constexpr int NameColumnWidth = 130;

// The calendar file the user chose in the system's file dialog, or
// nothing when cancelled.
std::optional<std::string> ChooseCalendarFile(HWND Owner) {
  // Room for a long path.
  std::wstring File(32768, L'\0');
  OPENFILENAMEW Dialog{};
  Dialog.lStructSize = sizeof Dialog;
  Dialog.hwndOwner = Owner;
  Dialog.lpstrFilter = L"iCalendar files (*.ics)\0*.ics\0All files (*.*)\0*.*\0";
  Dialog.lpstrFile = File.data();
  Dialog.nMaxFile = static_cast<DWORD>(File.size());
  Dialog.lpstrTitle = L"Add calendar file";
  Dialog.lpstrDefExt = L"ics";
  Dialog.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  if (!GetOpenFileNameW(&Dialog)) return std::nullopt;
  return WideToUtf8(File.c_str());
}

// The rows' font: the names and paths may be in any script, which
// "MS Sans Serif", a bitmap face of code page 1252 on Windows, cannot
// show. The face the system gives dialogs for any text, at the window
// font's size, takes the system's font links for the scripts it lacks.
HFONT CreateRowsFont() {
  return CreateFontW(-WindowFontPixelSize, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, L"MS Shell Dlg 2");
}

class TCalendarsDialog : public TModalDialog {
 public:
  explicit TCalendarsDialog(TFormLogic& Logic) : FLogic(Logic), FRowsFont(CreateRowsFont()) {}
  ~TCalendarsDialog() override { DeleteObject(FRowsFont); }

 private:
  void OnInit() override {
    const HWND List = AddControl(WC_LISTVIEWW, "", WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
                                 {8, 8, 424, 200}, IdCalendarList, WS_EX_CLIENTEDGE);
    SendMessageW(List, WM_SETFONT, reinterpret_cast<WPARAM>(FRowsFont), FALSE);
    SendMessageW(List, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT,
                 LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    AddColumn(0, L"Name", NameColumnWidth);
    RECT Inside{};
    GetClientRect(List, &Inside);
    AddColumn(1, L"Source", Inside.right - NameColumnWidth - GetSystemMetrics(SM_CXVSCROLL));
    AddControl(L"BUTTON", "Add file...", WS_TABSTOP | BS_PUSHBUTTON, {8, 216, 97, 25}, IdAddFile);
    AddControl(L"BUTTON", "Add address...", WS_TABSTOP | BS_PUSHBUTTON, {111, 216, 97, 25}, IdAddAddress);
    AddControl(L"BUTTON", "Remove", WS_TABSTOP | BS_PUSHBUTTON, {214, 216, 75, 25}, IdRemoveCalendar);
    AddControl(L"BUTTON", "Close", WS_TABSTOP | BS_PUSHBUTTON, {357, 216, 75, 25}, IDCANCEL);
    ShowList();
    SetFocus(List);
  }

  void OnCommand(int Id, int Code) override {
    switch (Id) {
      case IdAddFile:
        if (const std::optional<std::string> Path = ChooseCalendarFile(Handle())) {
          FLogic.Run([&] { FLogic.AddCalendarFile(*Path); });
          ShowList();
        }
        return;
      case IdAddAddress:
        if (const std::optional<TAddressEntry> Entry = AskCalendarAddress(Handle())) {
          FLogic.Run([&] { FLogic.AddCalendarAddress(Entry->Address, Entry->Password); });
          ShowList();
        }
        return;
      case IdRemoveCalendar:
        RemoveSelected();
        return;
      case IDOK:
        return;  // Enter on the list: the dialog stays
      default:
        TModalDialog::OnCommand(Id, Code);
    }
  }

  LRESULT OnNotify(const NMHDR& Header) override {
    if (Header.idFrom != IdCalendarList || FFilling) return 0;
    if (Header.code == LVN_ITEMCHANGED) {
      const auto& Change = reinterpret_cast<const NMLISTVIEW&>(Header);
      if (!(Change.uChanged & LVIF_STATE)) return 0;
      if ((Change.uNewState ^ Change.uOldState) & LVIS_SELECTED) EnableRemove();
      if ((Change.uNewState ^ Change.uOldState) & LVIS_STATEIMAGEMASK) {
        const bool Ticked = (Change.uNewState & LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(2);
        const auto Row = static_cast<std::size_t>(Change.iItem);
        FLogic.Run([&] { FLogic.SetCalendarShown(Row, Ticked); });
        ShowList();
      }
    } else if (Header.code == LVN_KEYDOWN && reinterpret_cast<const NMLVKEYDOWN&>(Header).wVKey == VK_DELETE) {
      RemoveSelected();
    }
    return 0;
  }

  HWND List() const { return Item(IdCalendarList); }

  void AddColumn(int Index, const wchar_t* Title, int Width) const {
    LVCOLUMNW Column{};
    Column.mask = LVCF_TEXT | LVCF_WIDTH;
    Column.pszText = const_cast<wchar_t*>(Title);
    Column.cx = Width;
    SendMessageW(List(), LVM_INSERTCOLUMNW, static_cast<WPARAM>(Index), reinterpret_cast<LPARAM>(&Column));
  }

  void RemoveSelected() {
    const auto Row = static_cast<int>(SendMessageW(List(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    if (Row < 0) return;
    FLogic.Run([&] { FLogic.RemoveCalendar(static_cast<std::size_t>(Row)); });
    ShowList();
  }

  // The rows as the form logic's list stands: made again when calendars
  // came or went, else only their ticks set, so that a row the user just
  // ticked keeps its selection and focus.
  void ShowList() {
    const std::vector<TSavedCalendar>& Saved = FLogic.SavedCalendars();
    std::vector<std::string> Sources;
    for (const TSavedCalendar& Each : Saved) Sources.push_back(Each.Source);
    FFilling = true;
    if (Sources != FShownSources) {
      SendMessageW(List(), LVM_DELETEALLITEMS, 0, 0);
      for (std::size_t Row = 0; Row < Saved.size(); ++Row) InsertRow(static_cast<int>(Row), Saved[Row].Source);
      FShownSources = Sources;
    }
    for (std::size_t Row = 0; Row < Saved.size(); ++Row) SetTick(static_cast<int>(Row), Saved[Row].Shown);
    FFilling = false;
    EnableRemove();
  }

  void InsertRow(int Row, const std::string& Source) const {
    // The list keeps addresses without their passwords; one that came
    // with a password would still not show it.
    std::wstring Name = Utf8ToWide(CalendarShortName(Source));
    std::wstring Shown = Utf8ToWide(WithoutPassword(Source));
    LVITEMW Item{};
    Item.mask = LVIF_TEXT;
    Item.iItem = Row;
    Item.pszText = Name.data();
    SendMessageW(List(), LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&Item));
    Item.iSubItem = 1;
    Item.pszText = Shown.data();
    SendMessageW(List(), LVM_SETITEMTEXTW, static_cast<WPARAM>(Row), reinterpret_cast<LPARAM>(&Item));
  }

  void SetTick(int Row, bool Ticked) const {
    LVITEMW Item{};
    Item.stateMask = LVIS_STATEIMAGEMASK;
    Item.state = INDEXTOSTATEIMAGEMASK(Ticked ? 2 : 1);
    SendMessageW(List(), LVM_SETITEMSTATE, static_cast<WPARAM>(Row), reinterpret_cast<LPARAM>(&Item));
  }

  // "Remove" greyed while no row is selected; the focus it had goes to the list.
  void EnableRemove() const {
    const HWND Remove = Item(IdRemoveCalendar);
    const bool Selected = SendMessageW(List(), LVM_GETSELECTEDCOUNT, 0, 0) > 0;
    if (!Selected && GetFocus() == Remove)
      SendMessageW(Handle(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(List()), TRUE);
    EnableWindow(Remove, Selected);
  }

  TFormLogic& FLogic;
  HFONT FRowsFont;
  std::vector<std::string> FShownSources;
  bool FFilling = false;  // the rows are being set by the program, not the user
};

}  // namespace

void ShowCalendarsDialog(HWND Owner, TFormLogic& Logic) {
  TCalendarsDialog Dialog(Logic);
  Dialog.Run(Owner, CalendarsDialogCaption, 440, 249);
}
