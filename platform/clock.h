#pragma once
// The local date and time. Tests replace the clock with a fixed one.

#include <functional>

struct LocalDateTime {
  int Year = 0;
  int Month = 0;   // 1 to 12
  int Day = 0;     // 1 to 31
  int Hour = 0;    // 0 to 23
  int Minute = 0;
  int Second = 0;
};

using ClockSource = std::function<LocalDateTime()>;

// The current local date and time, from the clock in force.
LocalDateTime Now();

// Puts a clock in place of the system's; an empty source restores it.
void SetClock(ClockSource Source);
