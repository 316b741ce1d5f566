// Dayloom on Windows: a printable one-month calendar from one small window.

#include <windows.h>
#include <commctrl.h>

#include "calendar/engine/names.h"
#include "calendar/win32/Unit1.h"
#include "platform/regional_names.h"

int WINAPI WinMain(HINSTANCE Instance, HINSTANCE, LPSTR, int CmdShow) {
  const INITCOMMONCONTROLSEX Classes{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_BAR_CLASSES |
                                                                       ICC_UPDOWN_CLASS | ICC_WIN95_CLASSES};
  InitCommonControlsEx(&Classes);
  SetRegionalNames(ReadSystemRegionalNames());

  TForm1 Form1(Instance);
  Form1.Show(CmdShow);
  // The dialog keys (Tab, Enter, Esc, the arrows between controls) as in a
  // dialog box.
  MSG Message;
  while (GetMessageA(&Message, nullptr, 0, 0) > 0) {
    if (IsDialogMessageA(Form1.Handle(), &Message)) continue;
    TranslateMessage(&Message);
    DispatchMessageA(&Message);
  }
  return static_cast<int>(Message.wParam);
}
