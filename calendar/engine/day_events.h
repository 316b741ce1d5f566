#pragma once
// The events a day's cell lists, in both documents: those that cover the
// day, all-day ones (and timed ones going on from an earlier day) first,
// then the timed ones that start on it, by their start.

#include <chrono>
#include <string>
#include <vector>

#include "calendar/engine/calendar_options.h"
#include "calendar/engine/calendar_request.h"
#include "calendar/events/occurrence.h"

struct TDayEvent {
  std::string Time;   // "09:00" for a timed event on the day it starts, otherwise ""
  std::string Title;  // UTF-8
};

// The events of Day among Events (in the agenda's order), each once.
// A timed event covers the days from its start's to its end's, that one
// only when it ends after 00:00; one that lasts no time covers its start's.
std::vector<TDayEvent> EventsOfDay(const TEventList& Events, std::chrono::year_month_day Day);

// The same for each day of a page: the days each event covers are worked
// out once, not again for each of the page's 42 cells.
class TEventDays {
 public:
  explicit TEventDays(const TEventList& Events);
  // The events of Day, as EventsOfDay gives them.
  std::vector<TDayEvent> Of(std::chrono::year_month_day Day) const;

 private:
  struct TCovered {
    std::chrono::sys_days First;
    std::chrono::sys_days Last;
  };
  const TEventList& FEvents;
  std::vector<TCovered> FCovered;  // one for each of FEvents
};

// The line a day's cell shows for Event: "09:00 Dentist", or the title
// alone.
std::string DayEventText(const TDayEvent& Event);

// Whether any of Options.Events falls on a day of the months the calendar
// prints.
bool HasEventsOnPrintedDays(const CalendarRequest& Request, const CalendarOptions& Options);
