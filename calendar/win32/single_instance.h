#pragma once
// One window per user on Windows: the first program owns a named mutex of
// the user's session and user name; a later one sends its calendars
// (calendar/form/instance_message.h) to that program's window as
// WM_COPYDATA and ends.

#include <windows.h>

#include <string>
#include <vector>

// The WM_COPYDATA kind (dwData) of a message of calendars.
inline constexpr ULONG_PTR CalendarsCopyData = 0x44594C31;  // "DYL1"

// The mutex for the program's lifetime.
class TInstanceMutex {
 public:
  TInstanceMutex();
  ~TInstanceMutex();
  TInstanceMutex(const TInstanceMutex&) = delete;
  TInstanceMutex& operator=(const TInstanceMutex&) = delete;
  // Whether another program of the user's held it first.
  bool Taken() const { return FTaken; }

 private:
  HANDLE FMutex = nullptr;
  bool FTaken = false;
};

// Sends Arguments to the user's open window, waiting a few seconds for it
// to appear (the first program may be making it still); false when no
// window took them.
bool HandToRunningWindow(const std::vector<std::string>& Arguments);
