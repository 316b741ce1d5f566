// Weekday names that fit their column and those that do not, and where the
// title stands: a name wider than its column, less 6 points on either
// side, is drawn at the largest whole size that fits, down to 8 points; a
// title in an embedded font is centred on the page by its drawn width.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "pdf/pdfwriter.h"
#include "tests/engine/pdf_calendar_fixture.h"

namespace {

using pdf_calendar_testing::ContentLines;
using pdf_calendar_testing::PdfCalendarTest;

// The size of the font each weekday name is drawn in, Monday first, from
// the "/F<n> <size> Tf" line two lines before the name's "Td". The row
// is the first seven texts drawn at y 92 after the title.
std::vector<int> WeekdaySizes(const std::string& Pdf, int PageHeight = 612) {
  const std::vector<std::string> lines = ContentLines(Pdf);
  const std::string rowEnd = " " + std::to_string(PageHeight - 92) + " Td";
  std::vector<int> sizes;
  for (std::size_t i = 1; i < lines.size() && sizes.size() < 7; ++i) {
    const std::string& line = lines[i];
    if (line.size() <= rowEnd.size() || line.compare(line.size() - rowEnd.size(), rowEnd.size(), rowEnd) != 0) continue;
    const std::string& font = lines[i - 1];
    const std::size_t space = font.find(' ');
    sizes.push_back(std::stoi(font.substr(space + 1)));
  }
  return sizes;
}

// English names with Tuesday's replaced by Name.
DayNameTable WithTuesday(const std::string& Name) {
  DayNameTable days = EnglishDayNames();
  days[2] = Name;
  return days;
}

// Sums of Helvetica-Bold's published widths, in thousandths of an em: W
// 944, e 556; "segunda-feira" 6557. At 16 points a name has 96 points on
// Letter (a column of 108), 103 on A4 (115).
TEST_F(PdfCalendarTest, ANameWiderThanItsColumnIsDrawnAtTheLargestSizeThatFits) {
  struct Case {
    const char* Name;
    std::string Tuesday;
    PaperSize Paper;
    int Size;
  };
  const Case cases[] = {
      {"Wednesday, 88.9 points, fits", "Wednesday", LetterLandscape, 16},
      {"6000 thousandths: exactly the 96 points there are", "WWWWeeee", LetterLandscape, 16},
      {"6556: 104.9 points, 91.8 at 14, 98.3 at 15", "WWWWeeeee", LetterLandscape, 14},
      {"segunda-feira, 6557", "segunda-feira", LetterLandscape, 14},
      {"segunda-feira on A4: 98.4 points at 15", "segunda-feira", A4Landscape, 15},
      {"12000: exactly 96 points at 8", "WWWWeeeeWWWWeeee", LetterLandscape, 8},
      {"wider still: no smaller than 8", "WWWWeeeeWWWWeeeeW", LetterLandscape, 8},
  };
  for (const Case& c : cases) {
    CalendarOptions options;
    options.Paper = c.Paper;
    const std::string pdf = MakePage(September2024(0, false), 100, WithTuesday(c.Tuesday), EnglishMonthNames(), options);
    EXPECT_EQ(WeekdaySizes(pdf, c.Paper.Height), (std::vector<int>{16, c.Size, 16, 16, 16, 16, 16})) << c.Name;
  }
}

// Russian names, drawn in the embedded font: each at the largest whole
// size, up to 16, at which the writer measures it within 96 points.
TEST_F(PdfCalendarTest, NamesInAnEmbeddedFontAreFittedByTheirShapedWidths) {
  const DayNameTable days = {"\xe2\xee\xf1\xea\xf0\xe5\xf1\xe5\xed\xfc\xe5",  // воскресенье
                             "\xcf\xee\xed\xe5\xe4\xe5\xeb\xfc\xed\xe8\xea",  // Понедельник
                             "\xe2\xf2\xee\xf0\xed\xe8\xea",
                             "\xf1\xf0\xe5\xe4\xe0",
                             "\xf7\xe5\xf2\xe2\xe5\xf0\xe3",
                             "\xef\xff\xf2\xed\xe8\xf6\xe0",
                             "\xf1\xf3\xe1\xe1\xee\xf2\xe0"};
  const std::string pdf = MakePage(September2024(0, false), 100, days, EnglishMonthNames(), {}, 1251);

  TPrintPDF measure(nullptr);
  measure.SetCodePage(1251);
  measure.Font().Face = 1;
  const auto widthAt = [&measure](const std::string& Name, int Size) {
    measure.Font().Size = Size;
    return measure.TextWidth(Name);
  };
  const std::vector<int> sizes = WeekdaySizes(pdf);
  ASSERT_EQ(sizes.size(), 7u);
  bool shrunk = false;
  for (int column = 0; column < 7; ++column) {
    const std::string& name = days[static_cast<std::size_t>((column + 1) % 7)];
    SCOPED_TRACE("column " + std::to_string(column));
    EXPECT_LE(widthAt(name, sizes[column]), 96);
    if (sizes[column] < 16) {
      EXPECT_GT(widthAt(name, sizes[column] + 1), 96);
    }
    shrunk = shrunk || sizes[column] < 16;
  }
  EXPECT_TRUE(shrunk) << "Понедельник is wider than its column at 16 points";
}

// The title's "<x> 562 Td": in the standard font by the window font's
// width (326 - 100 / 2), in an embedded font centred on the 792 points of
// the page by the width it is drawn in. Liberation Sans Bold has
// Helvetica-Bold's widths for Polish: W 944, r 389, z 500, e 556, s 556,
// i 278, n acute 611, the space 278 and the digits 556 make "Wrzesień 2024"
// 6892 thousandths, 248.1 points at 36, so x = 396 - 124.06 = 271.94.
TEST_F(PdfCalendarTest, ATitleInAnEmbeddedFontIsCentredByItsDrawnWidth) {
  EXPECT_EQ(ContentLines(MakePage(September2024(0, false), 100))[34], "276 562 Td");
  MonthNameTable months = EnglishMonthNames();
  months[8] = "Wrzesie\xf1";
  std::vector<std::string> lines =
      ContentLines(MakePage(September2024(0, false), 100, EnglishDayNames(), months, {}, 1250));
  EXPECT_EQ(lines[33], "/FE1 36 Tf");
  EXPECT_EQ(lines[34], "272 562 Td");

  // Cyrillic letters, by the writer's own measure.
  months[8] = "\xd1\xe5\xed\xf2\xff\xe1\xf0\xfc";  // Сентябрь
  lines = ContentLines(MakePage(September2024(0, false), 100, EnglishDayNames(), months, {}, 1251));
  TPrintPDF measure(nullptr);
  measure.SetCodePage(1251);
  measure.Font().Face = 1;
  measure.Font().Size = 36;
  const double width = measure.TextWidth(months[8] + " 2024");
  EXPECT_GT(width, 150);
  EXPECT_EQ(lines[33], "/FE1 36 Tf");
  EXPECT_EQ(lines[34], std::to_string(static_cast<int>(std::nearbyint(396 - width / 2))) + " 562 Td");
}

}  // namespace
