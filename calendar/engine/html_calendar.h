#pragma once
// The HTML calendar: one seven-column table with the month's title row,
// the weekday row and six rows of day cells, every line ending in CR LF.

#include <string>

#include "calendar/engine/calendar_request.h"
#include "calendar/engine/names.h"

// The document's bytes: 92 lines with the weekend style rule (when
// Request.ColorWeekends), 91 without. Names go in exactly as they are,
// without HTML escaping. WeekendColor is six hexadecimal digits.
// Raises EConvertError for a month the grid refuses.
std::string BuildHtmlCalendar(const CalendarRequest& Request, const CalendarNames& Names,
                              const std::string& WeekendColor);

// Saves the document as Folder + "calendar.html" (Folder ends in "/"),
// replacing an earlier one in one step, and returns that path. Raises
// EFCreateError with the path when the file cannot be created; an earlier
// file then stays whole.
std::string WriteHtmlCalendar(const CalendarRequest& Request, const CalendarNames& Names,
                              const std::string& WeekendColor,
                              const std::string& Folder);
