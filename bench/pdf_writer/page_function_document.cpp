#include "bench/pdf_writer/documents.h"

#include <algorithm>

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

// 200 events spread over the month's days; each cell puts its own in
// order.
TEventList MonthOf200Events() {
  static const char* const titles[] = {
      "Dentist",      "Team meeting", "Lunch with Ana", "Quarterly planning review with the whole engineering department",
      "Piano lesson", "Gym",          "School pick-up", "Call the plumber about the kitchen sink",
  };
  TEventList events;
  for (int i = 0; i < 200; ++i) {
    const int day = 1 + (i * 11) % 31;
    if (i % 20 == 0)
      events.push_back({{2024, 5, day}, {2024, 5, std::min(31, day + 2)}, true, "Holiday trip"});
    else
      events.push_back({{2024, 5, day, 8 + i % 10, i % 4 * 15}, {2024, 5, day, 9 + i % 10}, false, titles[i % 8]});
  }
  return events;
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

void MakeMonthOfEventsWithWritePdfCalendar(const std::string& Path, TBitmap& Tile) {
  static const TEventList events = MonthOf200Events();
  WritePdfCalendar(May2024(), EnglishNames(), [](const std::string&, int) { return 100; }, Tile,
                   "https://example.org/dayloom", Path, nullptr, CalendarOptions{.Events = events});
}
