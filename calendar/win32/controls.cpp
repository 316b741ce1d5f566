#include "calendar/win32/controls.h"

#include <commctrl.h>

#include <string>

#include "platform/window_font.h"

HFONT CreateWindowFont() {
  return CreateFontA(-WindowFontPixelSize, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                     "MS Sans Serif");
}

HWND CreateControl(HWND Parent, const char* ClassName, const char* Text, DWORD Style, const TPlace& Place,
                   TControlId Id, HFONT Font) {
  HWND Control = CreateWindowExA(0, ClassName, Text, WS_CHILD | Style, Place.Left, Place.Top, Place.Width,
                                 Place.Height, Parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(Id)),
                                 reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(Parent, GWLP_HINSTANCE)), nullptr);
  SendMessageA(Control, WM_SETFONT, reinterpret_cast<WPARAM>(Font), FALSE);
  return Control;
}

HWND CreateDropDownList(HWND Parent, DWORD Style, const TPlace& Place, TControlId Id, HFONT Font,
                        std::span<const std::string_view> Items) {
  HWND Combo = CreateControl(Parent, "COMBOBOX", "", Style | WS_VSCROLL | CBS_DROPDOWNLIST, Place, Id, Font);
  for (std::string_view Item : Items) {
    const std::string Text(Item);
    SendMessageA(Combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Text.c_str()));
  }
  const int Count = static_cast<int>(Items.size());
  // The closed box is as high as its selection field and a fixed frame:
  // set the field once to learn the frame, then to the designed height.
  const auto ClosedHeight = [Combo] {
    RECT Closed{};
    GetWindowRect(Combo, &Closed);
    return static_cast<int>(Closed.bottom - Closed.top);
  };
  const LRESULT Field = SendMessageA(Combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0);
  SendMessageA(Combo, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), Field);
  SendMessageA(Combo, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), Field + Place.Height - ClosedHeight());
  // A combo box's window height is the closed box and the open list
  // together: room for every item.
  const LRESULT Row = SendMessageA(Combo, CB_GETITEMHEIGHT, 0, 0);
  SendMessageA(Combo, CB_SETMINVISIBLE, static_cast<WPARAM>(Count), 0);
  SetWindowPos(Combo, nullptr, 0, 0, Place.Width, Place.Height + static_cast<int>(Row) * Count + 2,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  return Combo;
}
