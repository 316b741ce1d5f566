#pragma once
// The calendars the whole-process benchmark reads.

#include <string>

// An iCalendar text with 200 events in March 2027, in UTC: timed ones of
// several lengths and titles (some too long for a cell), and every
// twentieth an all-day one over three days. Busy days hold up to eight.
std::string MarchOf200Events();

// An iCalendar text without events.
std::string EmptyCalendar();
