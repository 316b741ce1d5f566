#pragma once
// One calendar saved as its file: the single path by which both the
// window's "Create and view" and the command-line tool make a calendar,
// so that the same choices give the same bytes from either.

#include <string>

#include "calendar/engine/calendar_options.h"
#include "calendar/engine/calendar_request.h"
#include "calendar/engine/names.h"
#include "calendar/engine/pdf_calendar.h"
#include "platform/bitmap.h"
#include "platform/component.h"
#include "platform/warning_sink.h"

// The tile the PDF calendar lays behind weekend cells: 105 x 137 pixels,
// 24-bit, every pixel grey C0C0C0. The window holds one in its hidden
// picture; the command-line tool makes its own.
TBitmap MakeWeekendTile();

// "calendar.pdf" when Request.MakePDF, otherwise "calendar.html".
std::string CalendarFileName(const CalendarRequest& Request);

// What a calendar is drawn with besides the request and its names: the
// window's weekend colour, and for the PDF page the title measure in the
// window's font, the weekend tile and the writer's owner.
struct CalendarLook {
  std::string WeekendColor;    // six hexadecimal digits, the HTML's weekend background
  TextWidthMeasure TitleWidth;  // PDF only
  TBitmap* WeekendTile = nullptr;  // PDF only; must be set for a PDF request
  TComponent* Owner = nullptr;     // PDF only; the writer's owner, may be none
  // PDF only, may be empty: told, in one line, when the page shows the
  // English names because no installed font has the regional names' letters,
  // and in one line each, with their dates, how many event titles had to
  // go to the page's foot and how many did not fit on the page at all.
  TWarningSink Warn;
};

// Saves the calendar of Request, with the names as refilled for it, as
// Folder + CalendarFileName(Request) (Folder ends in "/"), replacing an
// earlier file in one step, and returns that path. The PDF's Author names
// the product page. Options (paper, week numbers, weekend days, months,
// events) go to both documents; the window leaves them at their defaults
// but for its calendars' events. Raises what WriteHtmlCalendar and
// WritePdfCalendar raise; an earlier file then stays whole.
std::string WriteCalendarFile(const CalendarRequest& Request, const CalendarNames& Names, const CalendarLook& Look,
                              const std::string& Folder, const CalendarOptions& Options = {});
