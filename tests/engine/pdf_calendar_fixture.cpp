#include "tests/engine/pdf_calendar_fixture.h"

#include <algorithm>
#include <filesystem>

#include "calendar/engine/calendar_file.h"
#include "calendar/engine/pdf_calendar.h"
#include "calendar/engine/product.h"
#include "platform/clock.h"
#include "platform/screen.h"

namespace pdf_calendar_testing {


std::vector<std::string> ContentLines(const std::string& Pdf, int Object) {
  // The pictures on these pages are grey tiles, whose bytes hold none of the
  // markers looked for.
  const std::size_t object = Pdf.find("\r\n" + std::to_string(Object) + " 0 obj\r\n");
  const std::size_t start = Pdf.find("stream\r\n", object);
  const std::size_t end = Pdf.find("endstream\r\n", start);
  if (object == std::string::npos || start == std::string::npos || end == std::string::npos) {
    ADD_FAILURE() << "no content stream";
    return {};
  }
  std::vector<std::string> lines;
  for (std::size_t at = start + 8; at < end;) {
    const std::size_t lineEnd = Pdf.find("\r\n", at);
    lines.push_back(Pdf.substr(at, lineEnd - at));
    at = lineEnd + 2;
  }
  return lines;
}

int CountOf(const std::string& Text, const std::string& Needle) {
  int count = 0;
  for (std::size_t at = Text.find(Needle); at != std::string::npos; at = Text.find(Needle, at + 1)) ++count;
  return count;
}

std::vector<std::string> Entries(const std::string& Folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(Folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

PdfCalendarTest::PdfCalendarTest() {
  SetClock([] { return LocalDateTime{2024, 9, 1, 12, 0, 0}; });
  SetScreenDpi(96);
}

PdfCalendarTest::~PdfCalendarTest() {
  SetClock({});
  SetScreenResolutionSource({});
}

void PdfCalendarTest::SetScreenDpi(int Dpi) {
  SetScreenResolutionSource([Dpi] { return ScreenResolution{Dpi, Dpi}; });
}

std::string PdfCalendarTest::MakePage(const CalendarRequest& Request, int TitleWidth, const DayNameTable& DayNames,
                                      const MonthNameTable& MonthNames, const CalendarOptions& Options,
                                      int CodePage) {
  TBitmap tile = MakeWeekendTile();
  WritePdfCalendar(Request, {DayNames, MonthNames, CodePage},
                   [TitleWidth](const std::string&, int) { return TitleWidth; }, tile, ProductPageAddress, Output(),
                   nullptr, Options);
  return testing_support::ReadFile(Output());
}

}  // namespace pdf_calendar_testing
