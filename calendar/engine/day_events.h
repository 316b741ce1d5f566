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

// The line a day's cell shows for Event: "09:00 Dentist", or the title
// alone.
std::string DayEventText(const TDayEvent& Event);

// Whether any of Options.Events falls on a day of the months the calendar
// prints.
bool HasEventsOnPrintedDays(const CalendarRequest& Request, const CalendarOptions& Options);
