// Dayloom on Windows: a printable one-month calendar from one small window.

#include <windows.h>
#include <commctrl.h>
#include <ole2.h>

#include <string>
#include <vector>

#include "calendar/engine/names.h"
#include "calendar/events/event_sources.h"
#include "calendar/win32/Unit1.h"
#include "calendar/win32/single_instance.h"
#include "platform/keyring.h"
#include "platform/program_arguments.h"
#include "platform/regional_names.h"

namespace {

// Runs the window until it is closed; its exit code.
int RunForm1(HINSTANCE Instance, int CmdShow, const std::vector<std::string>& Calendars) {
  TForm1 Form1(Instance, {&IsKnownTimeZone, &ReadEvents}, SystemKeyring());
  Form1.Logic().OpenCalendars(Calendars);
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

}  // namespace

int WINAPI WinMain(HINSTANCE Program, HINSTANCE, LPSTR, int CmdShow) {
  const INITCOMMONCONTROLSEX Classes{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_BAR_CLASSES |
                                                                       ICC_UPDOWN_CLASS | ICC_WIN95_CLASSES};
  InitCommonControlsEx(&Classes);
  // One window per user: a program started while it is open hands its
  // calendars to it and ends.
  const TInstanceMutex Instance;
  const std::vector<std::string> Calendars = ProgramArguments(__argc, __argv);
  if (Instance.Taken() && HandToRunningWindow(Calendars)) return 0;
  SetRegionalNames(ReadSystemRegionalNames());
  // OLE for what is dragged onto the window; the window is gone before it ends.
  const bool Ole = SUCCEEDED(OleInitialize(nullptr));
  const int Status = RunForm1(Program, CmdShow, Calendars);
  if (Ole) OleUninitialize();
  return Status;
}
