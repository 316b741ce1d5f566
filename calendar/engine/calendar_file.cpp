/*
 * Routes one request to the HTML or the PDF writer and returns the path of the file made. The HTML
 * branch returns at once; the PDF branch also collects the days whose events did not all stay in
 * their cells, and turns them into warning lines only after the page is written.
 */
#include "calendar/engine/calendar_file.h"

#include <cstdio>
#include <vector>

#include "calendar/engine/html_calendar.h"
#include "calendar/engine/product.h"
#include "platform/errors.h"

TBitmap MakeWeekendTile() {
  TBitmap Tile(105, 137);
  Tile.Fill(0xC0, 0xC0, 0xC0);
  return Tile;
}

std::string CalendarFileName(const CalendarRequest& Request) {
  return Request.MakePDF ? "calendar.pdf" : "calendar.html";
}

namespace {

std::string IsoDate(std::chrono::year_month_day Day) {
  // Room for "2024-09-14" and its terminator, with space left for a sign or a fifth digit in the
  // year.
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(Day.year()), static_cast<unsigned>(Day.month()),
                static_cast<unsigned>(Day.day()));
  return text;
}

// "3 event titles ...: 2024-09-14 (2), 2024-09-15 (1)" for the days whose
// Count is not 0; empty when none is.
std::string CrowdedWarning(const std::vector<TCrowdedDay>& Days, std::size_t TCrowdedDay::*Count,
                           const std::string& What) {
  std::size_t total = 0;
  std::string days;
  for (const TCrowdedDay& day : Days) {
    // A day may be listed for its other count alone, so it must not be named here with "(0)".
    if (day.*Count == 0) continue;
    total += day.*Count;
    days += (days.empty() ? "" : ", ") + IsoDate(day.Day) + " (" + std::to_string(day.*Count) + ")";
  }
  if (total == 0) return "";
  return std::to_string(total) + (total == 1 ? " event title " : " event titles ") + What + ": " + days;
}

}  // namespace

std::string WriteCalendarFile(const CalendarRequest& Request, const CalendarNames& Names, const CalendarLook& Look,
                              const std::string& Folder, const CalendarOptions& Options) {
  if (!Request.MakePDF) return WriteHtmlCalendar(Request, Names, Look.WeekendColor, Folder, Options);
  // Checked before the tile is dereferenced below, so a missing one raises before the PDF writer
  // is called.
  if (Look.WeekendTile == nullptr) throw EInvalidOperation("A PDF calendar needs its weekend tile");
  const std::string FileName = Folder + CalendarFileName(Request);
  std::vector<TCrowdedDay> crowded;
  const bool namesDrawn = WritePdfCalendar(Request, Names, Look.TitleWidth, *Look.WeekendTile, ProductPageAddress,
                                           FileName, Look.Owner, Options, &crowded);
  // Without a sink the PDF is still saved; only the reports are dropped.
  if (!Look.Warn) return FileName;
  if (!namesDrawn) Look.Warn("no installed font has the letters of the regional names; the PDF shows the English names");
  // Each count gets its own line, and an empty text, meaning no such day, is not sent.
  for (const std::string& warning :
       {CrowdedWarning(crowded, &TCrowdedDay::Moved, "moved from full days to the list at the foot of the PDF page"),
        CrowdedWarning(crowded, &TCrowdedDay::Lost, "left off the PDF page for lack of room, counted in their day's \"+N\"")})
    if (!warning.empty()) Look.Warn(warning);
  return FileName;
}
