#pragma once
// The two small boxes that take a calendar's password, each in a password
// field that shows no letters: the one that asks for the password of an
// address when a calendar needs it, and the one that adds an address to
// the window's list of calendars.

#include <windows.h>

#include <optional>
#include <string>

// The ids of their controls.
enum TPasswordDialogId : int {
  IdAddressText = 300,  // the address asked about, or the "Address:" label
  IdAddressEdit,
  IdPasswordLabel,
  IdPasswordEdit,
  IdPasswordHint,
};

// Asks for the password of the calendar at Address, which is shown as it
// is, in a box captioned "Dayloom"; OK (the default) gives what was typed,
// Cancel or Esc nothing.
std::optional<std::string> AskCalendarPassword(HWND Owner, const std::string& Address);

struct TAddressEntry {
  std::string Address;
  std::string Password;  // empty for a calendar that needs none
};

// "Add address": an address and its password, which may stay empty. OK
// is greyed until an address is typed; Cancel or Esc gives nothing.
std::optional<TAddressEntry> AskCalendarAddress(HWND Owner);
