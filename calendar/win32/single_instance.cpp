/*
 * Detects an earlier start of the program by a named mutex and passes arguments to its window by
 * WM_COPYDATA. The mutex can exist before the window does, so the sender polls for the window
 * first. A false result leaves the caller to carry on by itself.
 */
#include "calendar/win32/single_instance.h"

#include <iterator>

#include "calendar/form/instance_message.h"
#include "calendar/win32/Unit1.h"

namespace {

// 50 steps of 100 ms wait about 5 seconds in all.
constexpr int WindowWaitSteps = 50;
constexpr DWORD WindowWaitStepMilliseconds = 100;
constexpr UINT SendTimeoutMilliseconds = 30000;  // the window may be reading its calendars

std::wstring MutexName() {
  wchar_t User[256] = L"";
  DWORD Length = static_cast<DWORD>(std::size(User));
  if (!GetUserNameW(User, &Length)) User[0] = L'\0';
  return std::wstring(L"Local\\Dayloom-") + User;
}

}  // namespace

TInstanceMutex::TInstanceMutex() {
  FMutex = CreateMutexW(nullptr, FALSE, MutexName().c_str());
  // An existing mutex gives a valid handle too, so only the last error, read before another call
  // changes it, tells the cases apart.
  FTaken = FMutex != nullptr && GetLastError() == ERROR_ALREADY_EXISTS;
}

TInstanceMutex::~TInstanceMutex() {
  if (FMutex != nullptr) CloseHandle(FMutex);
}

bool HandToRunningWindow(const std::vector<std::string>& Arguments) {
  HWND Window = nullptr;
  for (int Step = 0; Step < WindowWaitSteps && Window == nullptr; ++Step) {
    Window = FindWindowA(Form1ClassName, nullptr);
    if (Window == nullptr) Sleep(WindowWaitStepMilliseconds);
  }
  if (Window == nullptr) return false;
  // The window brings itself to the front: this program, which the user
  // has just started, may let it.
  DWORD Process = 0;
  GetWindowThreadProcessId(Window, &Process);
  AllowSetForegroundWindow(Process);
  std::string Message = CalendarsMessage(Arguments);
  COPYDATASTRUCT Data{CalendarsCopyData, static_cast<DWORD>(Message.size()), Message.data()};
  DWORD_PTR Answer = 0;
  // A nonzero result only means the window answered in time; Answer must also be TRUE.
  return SendMessageTimeoutW(Window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&Data), SMTO_NORMAL,
                             SendTimeoutMilliseconds, &Answer) != 0 &&
         Answer == TRUE;
}
