#pragma once
// The HTML calendar: one seven-column table with the month's title row,
// the weekday row and six rows of day cells, every line ending in CR LF.

#include <string>

#include "calendar/engine/calendar_options.h"
#include "calendar/engine/calendar_request.h"
#include "calendar/engine/names.h"

// The document's bytes: 92 lines with the weekend style rule (when
// Request.ColorWeekends), 91 without, and one more where the head
// declares UTF-8 (below). Names go in exactly as they are, without HTML
// escaping. WeekendColor is six hexadecimal digits.
// Raises EConvertError for a month the grid refuses.
//
// Options beyond the defaults: the weekend class goes on the columns of
// Options.WeekendDays; with week numbers, the Monday cell of every row
// that shows a day of the month has the row's WeekLabel on its last line,
// in place of an empty one; more months give one table each, in order,
// with a page-break line between two tables, under the one head.
//
// Events: when any of Options.Events falls on a printed day, each day
// cell lists its events (day_events.h) under its number, one line each in
// place of an empty line, their texts escaped; the head then declares
// UTF-8, puts the day cells' contents at their top, keeps the seven
// columns equal (a word wider than its cell wraps inside it) and styles the event
// lines, and the names are converted from their code page into UTF-8.
// Without events on the printed days the document is the one above, byte
// for byte, except that names outside code page 1252 that are not all
// plain ASCII are written in UTF-8 too, under the same declaration, so
// that no browser reads them in another code page.
std::string BuildHtmlCalendar(const CalendarRequest& Request, const CalendarNames& Names,
                              const std::string& WeekendColor, const CalendarOptions& Options = {});

// Saves the document as Folder + "calendar.html" (Folder ends in "/"),
// replacing an earlier one in one step, and returns that path. Raises
// EFCreateError with the path when the file cannot be created; an earlier
// file then stays whole.
std::string WriteHtmlCalendar(const CalendarRequest& Request, const CalendarNames& Names,
                              const std::string& WeekendColor,
                              const std::string& Folder, const CalendarOptions& Options = {});
