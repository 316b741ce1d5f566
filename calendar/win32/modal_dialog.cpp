#include "calendar/win32/modal_dialog.h"

#include <cstring>
#include <vector>

#include "calendar/win32/controls.h"
#include "platform/windows/wide_text.h"

namespace {

constexpr DWORD DialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

// The template: the dialog's style and caption, no control, no menu, the
// default class; its size is set in pixels once it is made. Words, so
// that it is aligned as the dialog manager needs.
std::vector<WORD> DialogTemplate(const std::wstring& Caption) {
  DLGTEMPLATE Header{};
  Header.style = DialogStyle;
  static_assert(sizeof Header % sizeof(WORD) == 0);
  std::vector<WORD> Words(sizeof Header / sizeof(WORD));
  std::memcpy(Words.data(), &Header, sizeof Header);
  Words.push_back(0);  // no menu
  Words.push_back(0);  // the dialog class
  Words.insert(Words.end(), Caption.begin(), Caption.end());
  Words.push_back(0);
  return Words;
}

}  // namespace

INT_PTR TModalDialog::Run(HWND Owner, const std::string& Caption, int Width, int Height) {
  FWidth = Width;
  FHeight = Height;
  FCode = IDCANCEL;
  FFont = CreateWindowFont();
  const std::vector<WORD> Template = DialogTemplate(Utf8ToWide(Caption));
  // What the dialog loop gives back is not enough: on WM_QUIT it ends
  // with a code of its own.
  DialogBoxIndirectParamW(reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(Owner, GWLP_HINSTANCE)),
                          reinterpret_cast<const DLGTEMPLATE*>(Template.data()), Owner, Procedure,
                          reinterpret_cast<LPARAM>(this));
  DeleteObject(FFont);
  FFont = nullptr;
  FHandle = nullptr;
  return FCode;
}

HWND TModalDialog::AddControl(const wchar_t* ClassName, const std::string& Text, DWORD Style, const TPlace& Place,
                              int Id, DWORD ExStyle) {
  const HWND Control =
      CreateWindowExW(ExStyle, ClassName, Utf8ToWide(Text).c_str(), WS_CHILD | WS_VISIBLE | Style, Place.Left,
                      Place.Top, Place.Width, Place.Height, FHandle, reinterpret_cast<HMENU>(static_cast<INT_PTR>(Id)),
                      reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(FHandle, GWLP_HINSTANCE)), nullptr);
  SendMessageW(Control, WM_SETFONT, reinterpret_cast<WPARAM>(FFont), FALSE);
  return Control;
}

void TModalDialog::OnCommand(int Id, int Code) {
  static_cast<void>(Code);
  if (Id == IDOK || Id == IDCANCEL) End(Id);
}

// The client area as asked, the dialog centred on its owner and kept on
// the owner's screen.
void TModalDialog::Place(int Width, int Height) {
  RECT Outer{0, 0, Width, Height};
  AdjustWindowRectEx(&Outer, static_cast<DWORD>(GetWindowLongPtrW(FHandle, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongPtrW(FHandle, GWL_EXSTYLE)));
  const int OuterWidth = Outer.right - Outer.left;
  const int OuterHeight = Outer.bottom - Outer.top;
  RECT Owner{};
  GetWindowRect(GetWindow(FHandle, GW_OWNER), &Owner);
  MONITORINFO Screen{};
  Screen.cbSize = sizeof Screen;
  GetMonitorInfoW(MonitorFromRect(&Owner, MONITOR_DEFAULTTONEAREST), &Screen);
  const RECT& Work = Screen.rcWork;
  const auto Within = [](LONG Value, LONG Low, LONG High) { return Value < Low ? Low : Value > High ? High : Value; };
  const LONG Left = Within((Owner.left + Owner.right - OuterWidth) / 2, Work.left, Work.right - OuterWidth);
  const LONG Top = Within((Owner.top + Owner.bottom - OuterHeight) / 2, Work.top, Work.bottom - OuterHeight);
  SetWindowPos(FHandle, nullptr, Left, Top, OuterWidth, OuterHeight, SWP_NOZORDER | SWP_NOACTIVATE);
}

INT_PTR CALLBACK TModalDialog::Procedure(HWND Dialog, UINT Message, WPARAM WParam, LPARAM LParam) {
  if (Message == WM_INITDIALOG) {
    auto* Self = reinterpret_cast<TModalDialog*>(LParam);
    SetWindowLongPtrW(Dialog, DWLP_USER, LParam);
    Self->FHandle = Dialog;
    Self->Place(Self->FWidth, Self->FHeight);
    Self->OnInit();
    return FALSE;  // OnInit has set the focus
  }
  auto* Self = reinterpret_cast<TModalDialog*>(GetWindowLongPtrW(Dialog, DWLP_USER));
  if (Self == nullptr) return FALSE;
  switch (Message) {
    case WM_COMMAND:
      Self->OnCommand(LOWORD(WParam), HIWORD(WParam));
      return TRUE;
    case WM_NOTIFY:
      SetWindowLongPtrW(Dialog, DWLP_MSGRESULT, Self->OnNotify(*reinterpret_cast<const NMHDR*>(LParam)));
      return TRUE;
    default:
      return FALSE;
  }
}

std::string WindowTextOf(HWND Window) {
  std::wstring Text(static_cast<std::size_t>(GetWindowTextLengthW(Window)) + 1, L'\0');
  Text.resize(static_cast<std::size_t>(GetWindowTextW(Window, Text.data(), static_cast<int>(Text.size()))));
  return WideToUtf8(Text);
}
