#pragma once
// The calendar as a PDF page: a landscape Letter page with a frame
// stroked twice, the month's title, the weekday row and six weeks of day
// cells, with a grey tile behind each weekend cell when weekends are
// coloured. Everything is drawn through TPrintPDF.

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "calendar/engine/calendar_options.h"
#include "calendar/engine/calendar_request.h"
#include "calendar/engine/names.h"
#include "platform/bitmap.h"
#include "platform/component.h"

// The width in pixels of Text, 8-bit text in CodePage, set in the main
// window's font. A title in the standard font is placed by this width, not
// by the PDF font's.
using TextWidthMeasure = std::function<int(const std::string& Text, int CodePage)>;

// The month's name, a space and the year: "September 2024". Raises
// EConvertError for a month outside 0 to 11.
std::string PdfCalendarTitle(const CalendarRequest& Request, const MonthNameTable& MonthNames);

// A day whose events did not all stay in its cell on the PDF page: Moved
// of them are listed at the page's foot, Lost are not on the page at all.
struct TCrowdedDay {
  std::chrono::year_month_day Day;
  std::size_t Moved = 0;
  std::size_t Lost = 0;
  friend bool operator==(const TCrowdedDay&, const TCrowdedDay&) = default;
};

// Draws the calendar of Request and saves it as FileName, replacing an
// earlier file in one step. Names in code page 1252, and plain ASCII
// names, go onto the page byte for byte; others are drawn in an embedded
// font that has their letters (TPrintPDF::TextOut, with the names' code
// page), all in one typeface where one installed face has the letters of
// them all. When no installed font has some printed name's letters, the
// document shows the English names instead, and the call returns false;
// otherwise true. A title in the standard font starts at PageWidth / 2 - 70 less
// half its TitleWidth, as the page always had it; one in an embedded font
// is centred on the page by its drawn width. A weekday name wider than its
// column (less 6 points on either side) is drawn at the largest whole size
// at which it fits, down to 8 points; the others at 16.
// Tile is drawn behind every weekend cell (also the empty ones) when
// Request.ColorWeekends, with its pixels made as many as cover one cell at
// the screen's pixels per inch (platform/screen.h); at 96 the 105 x 137
// tile is drawn as it is. ProductPage goes into the document's
// Author. The writer is created with Owner and freed before the call
// returns, also when a step fails.
//
// Raises what the writer raises: EFCreateError(FileName) when the file
// cannot be saved (an earlier file then stays whole), EFCreateError
// ("~tmpim<k>") when a tile's temporary file cannot be made (with the
// user's temporary folder in front when the current directory cannot be
// written), EConvertError for a month outside 0 to 11. No temporary image
// file is left behind either way.
//
// Options beyond the defaults: the page is Options.Paper, every measure
// following its width and height; the tiles stand in the columns of
// Options.WeekendDays; with week numbers, each row that shows a day of
// the month has its WeekLabel in 10 points at the foot of its Monday cell;
// more months give one page each, in order, each titled and measured as a
// page of its own. Each day's Options.Events are listed under its number,
// down to the cell's foot, or to above the week label in a cell that has
// one, fitted to the page as pdf_month_fit.h tells (the rows' heights, the
// tiles and the week labels following the rows); a page without events on
// its days is the page without Options.Events byte for byte. Crowded, when
// given, is set to the days, of all the pages, whose events did not all
// stay in their cells.
bool WritePdfCalendar(const CalendarRequest& Request, const CalendarNames& Names, const TextWidthMeasure& TitleWidth,
                      TBitmap& Tile, const std::string& ProductPage, const std::string& FileName, TComponent* Owner,
                      const CalendarOptions& Options = {}, std::vector<TCrowdedDay>* Crowded = nullptr);
