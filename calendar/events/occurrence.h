#pragma once
// One occurrence of an event as the documents draw it: its start and end
// in the display zone, whether it fills whole days, and its title. This is
// all the documents and dayloom-cli's agenda ever see of a calendar.

#include <compare>
#include <string>
#include <vector>

// A wall-clock date and time in the display zone.
struct TEventTime {
  int Year = 0;
  int Month = 0;  // 1 to 12
  int Day = 0;
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
  friend auto operator<=>(const TEventTime&, const TEventTime&) = default;
};

struct TEventOccurrence {
  TEventTime Start;
  // All day: the last day covered (its time 00:00:00), so a one-day
  // event ends on its start's day. Timed: the instant it ends, Start when
  // the event lasts no time.
  TEventTime End;
  bool AllDay = false;
  std::string Title;  // UTF-8, without control characters
  friend bool operator==(const TEventOccurrence&, const TEventOccurrence&) = default;
};

using TEventList = std::vector<TEventOccurrence>;

// The agenda's order: by start, an all-day event before a timed one on
// its first day, then by title (bytewise).
bool ComesBefore(const TEventOccurrence& A, const TEventOccurrence& B);
