#include "bench/pdf_writer/documents.h"
#include "calendar/engine/pdf_calendar.h"

// May 2024, the week starting on Monday, weekends coloured: the page the
// other two draw by hand, here made by the calendar's own page function
// with the same title width (100 pixels, so the title starts at x 276)
// and the same Author, so all three files carry the same drawing.
namespace {

CalendarRequest May2024() {
  CalendarRequest request;
  request.Month = 4;
  request.Year = 2024;
  request.WeekStart = 0;
  request.ColorWeekends = true;
  request.MakePDF = true;
  return request;
}

}  // namespace

void MakeDocumentWithWritePdfCalendar(const std::string& Path, TBitmap& Tile) {
  WritePdfCalendar(May2024(), EnglishNames(), [](const std::string&, int) { return 100; }, Tile,
                   "https://example.org/dayloom", Path, nullptr);
}

void MakeYearWithWritePdfCalendar(const std::string& Path, TBitmap& Tile) {
  WritePdfCalendar(May2024(), EnglishNames(), [](const std::string&, int) { return 100; }, Tile,
                   "https://example.org/dayloom", Path, nullptr, CalendarOptions{.Months = 12});
}
