#pragma once
// The window's list of calendars, kept in the settings store beside the
// seed's two values, under its own key:
//
//   [HKEY_CURRENT_USER\Software\Norvane\Dayloom\Calendars]
//   "Calendar1"="/home/anna/family.ics"
//   "Shown1"="1"
//   "Calendar2"="https://anna@dav.example.org/work/"
//   "Shown2"="0"
//
// CalendarN is the source as the events reader takes it (a path or an
// address, in UTF-8; on Windows a REG_SZ written and read through the wide
// calls), never with a password; ShownN is decimal text, as the seed's
// values are, 0 for a calendar the user unticked. The read is tolerant:
// it goes from 1 upward while CalendarN is there; a missing or unreadable
// ShownN reads as shown; an empty source, a value of another type and a
// source given twice are left out. Settings files without the key read
// as an empty list.

#include <string>
#include <vector>

inline constexpr char CalendarsKey[] = "Software\\Norvane\\Dayloom\\Calendars";

struct TSavedCalendar {
  std::string Source;  // a path or an address without its password
  bool Shown = true;   // ticked: its events are printed

  bool operator==(const TSavedCalendar&) const = default;
};

// The list as kept; empty when there is none or it cannot be read.
// Creates nothing.
std::vector<TSavedCalendar> ReadSavedCalendars();

// Replaces the kept list with List: the values beyond it go; a list kept
// as List is left as it is, and an empty List where no list is kept
// creates nothing. Raises ERegistryException "Failed to set data for
// 'Calendars'" when it cannot be written: on Linux the whole file is
// saved at once, so the kept list stays as it was; on Windows, where each
// value is set by itself, a key that cannot be made changes nothing.
void WriteSavedCalendars(const std::vector<TSavedCalendar>& List);
