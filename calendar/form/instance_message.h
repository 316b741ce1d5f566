#pragma once
// One window per user: a program started while a window of the user's is
// open ("Open with" on a second file) hands its calendars to that window
// and ends. What travels between the two is one message of bytes; each
// window carries it its own way (a local socket on Linux, WM_COPYDATA on
// Windows).

#include <string>
#include <string_view>
#include <vector>

// The program's arguments as the message: each as CalendarSource gives
// it, a relative file path made absolute in the current folder (the
// window that takes it may be running in another), each followed by a
// null. Paths are UTF-8 (bytes on Linux).
std::string CalendarsMessage(const std::vector<std::string>& Arguments);

// The calendars a message holds, in their order; a last one without its
// null (a message cut short) is left out.
std::vector<std::string> CalendarsOfMessage(std::string_view Message);
