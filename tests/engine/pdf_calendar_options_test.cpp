// The PDF calendar with the command line's options: an A4 page whose every
// measure follows its size, any weekend days, ISO week labels, and one page
// per month in one document.

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "calendar/engine/calendar_file.h"
#include "calendar/engine/pdf_calendar.h"
#include "calendar/engine/product.h"
#include "tests/engine/pdf_calendar_fixture.h"

namespace {


using pdf_calendar_testing::ContentLines;
using pdf_calendar_testing::CountOf;
using pdf_calendar_testing::PdfCalendarTest;
using testing_support::ReadFile;

constexpr WeekdaySet FridayAndSaturday{0b1100000};

// Content lines built from top-down coordinates on a page Height high.
class Expected {
 public:
  explicit Expected(int Height) : FHeight(Height) {}

  void Rectangle(int X1, int Y1, int X2, int Y2) {
    const int corners[5][2] = {{X1, Y1}, {X1, Y2}, {X2, Y2}, {X2, Y1}, {X1, Y1}};
    for (int side = 0; side < 4; ++side) {
      Add("1 w");
      Add(Point(corners[side][0], corners[side][1]) + " m");
      Add(Point(corners[side + 1][0], corners[side + 1][1]) + " l");
      Add("S");
    }
  }
  void Text(int Size, int X, int Y, const std::string& Text) {
    Add("BT");
    Add("/F2 " + std::to_string(Size) + " Tf");
    Add(Point(X, Y) + " Td");
    Add("(" + Text + ") Tj");
    Add("ET");
  }
  void Tile(int Number, int X, int Y, int Width, int Height) {
    Add("q");
    Add(std::to_string(Width) + " 0 0 " + std::to_string(Height) + " " + Point(X, Y + Height) + " cm");
    Add("/Im" + std::to_string(Number) + " Do");
    Add("Q");
  }
  const std::vector<std::string>& Lines() const { return FLines; }

 private:
  void Add(const std::string& Line) { FLines.push_back(Line); }
  std::string Point(int X, int Y) const { return std::to_string(X) + " " + std::to_string(FHeight - Y); }

  int FHeight;
  std::vector<std::string> FLines;
};

// The top-left corner of every placed picture, in the top-down space.
std::vector<std::pair<int, int>> TileCorners(const std::vector<std::string>& Lines, int PageHeight) {
  std::vector<std::pair<int, int>> corners;
  for (const std::string& line : Lines) {
    if (line.size() < 3 || line.compare(line.size() - 3, 3, " cm") != 0) continue;
    std::istringstream in(line);
    int width = 0, zero1 = 0, zero2 = 0, height = 0, x = 0, y = 0;
    in >> width >> zero1 >> zero2 >> height >> x >> y;
    corners.emplace_back(x, PageHeight - y - height);
  }
  return corners;
}


// September 2024 from Monday with tiles, worked out for 842 x 595 from the
// page rules: columns of Round(806 / 7) = 115, rows of Round(555 / 7) = 79,
// and at 96 pixels per inch the 105 x 137 tile comes out 115 x 79, one
// cell, one point low as in the Monday layout on Letter.
TEST_F(PdfCalendarTest, AnA4PageTakesEveryMeasureFromItsSize) {
  const std::string pdf = MakePage(September2024(0, true), 100, EnglishDayNames(), EnglishMonthNames(),
                                   CalendarOptions{.Paper = A4Landscape});
  EXPECT_EQ(CountOf(pdf, "/MediaBox [ 0 0 842 595]\r\n"), 1);

  Expected page(595);
  page.Rectangle(12, 12, 830, 583);
  page.Rectangle(12, 12, 830, 583);
  page.Text(36, 301, 50, "September 2024");  // Round(842 / 2 - 100 / 2 - 70)
  const char* const days[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
  for (int column = 0; column < 7; ++column) page.Text(16, 115 * column + 24, 92, days[column]);
  int tile = 0;
  for (int column = 0; column < 7; ++column) {
    for (int row = 0; row < 6; ++row) {
      const int left = 18 + 115 * column;
      const int top = 100 + 79 * row;
      if (column >= 5) page.Tile(++tile, left, top + 1, 115, 79);
      page.Rectangle(left, top, left + 115, top + 79);
      const int day = 7 * row + column - 5;  // day 1 in the last cell of row 0
      page.Text(16, 115 * column + 24, top + 20, day >= 1 && day <= 30 ? std::to_string(day) : "");
    }
  }
  EXPECT_EQ(ContentLines(pdf), page.Lines());
}

TEST_F(PdfCalendarTest, TilesStandInTheColumnsOfAnyWeekendDays) {
  struct Case {
    const char* Name;
    int WeekStart;
    int Columns[2];
    int Drop;
  } const cases[] = {
      {"Monday first: Friday and Saturday are columns 4 and 5, one point low", 0, {4, 5}, 1},
      {"Sunday first: columns 5 and 6, at the cells' tops", 1, {5, 6}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string pdf = MakePage(September2024(c.WeekStart, true), 100, EnglishDayNames(), EnglishMonthNames(),
                                     CalendarOptions{.WeekendDays = FridayAndSaturday});
    std::vector<std::pair<int, int>> expected;
    for (int column : c.Columns)
      for (int row = 0; row < 6; ++row) expected.emplace_back(18 + 108 * column, 100 + 82 * row + c.Drop);
    EXPECT_EQ(TileCorners(ContentLines(pdf), 612), expected);
  }
}

// The page with week numbers is the page without them, and then one label
// at the foot of the Monday cell of each row that shows a day.
TEST_F(PdfCalendarTest, WeekLabelsFollowTheGridInTheirMondayCells) {
  struct Case {
    const char* Name;
    int WeekStart;
    PaperSize Paper;
    int X, RowHeight, Rows;  // Rows: how many rows from the top are labelled
    int FirstWeek;
  } const cases[] = {
      {"Monday first on Letter: the first row is Sunday 1 September's", 0, LetterLandscape, 24, 82, 6, 35},
      {"Sunday first on Letter: the empty sixth row has none", 1, LetterLandscape, 132, 82, 5, 36},
      {"Sunday first on A4", 1, A4Landscape, 139, 79, 5, 36},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const CalendarRequest request = September2024(c.WeekStart, true);
    const std::vector<std::string> plain = ContentLines(
        MakePage(request, 100, EnglishDayNames(), EnglishMonthNames(), CalendarOptions{.Paper = c.Paper}));
    const std::vector<std::string> numbered = ContentLines(MakePage(
        request, 100, EnglishDayNames(), EnglishMonthNames(), CalendarOptions{.Paper = c.Paper, .WeekNumbers = true}));

    Expected labels(c.Paper.Height);
    for (int row = 0; row < c.Rows; ++row)
      labels.Text(10, c.X, 100 + c.RowHeight * row + c.RowHeight - 8, "W" + std::to_string(c.FirstWeek + row));
    std::vector<std::string> expected = plain;
    expected.insert(expected.end(), labels.Lines().begin(), labels.Lines().end());
    EXPECT_EQ(numbered, expected);
  }
}

// Page k of the year is the one-month page of its month; the later pages
// show the first page's weekend tiles again rather than copies of them.
// Every title is measured in turn.
TEST_F(PdfCalendarTest, SeveralMonthsAreOnePageEachInOneDocument) {
  const CalendarOptions year{.Paper = A4Landscape, .WeekNumbers = true, .Months = 12};
  CalendarRequest january = September2024(1, true);
  january.Month = 0;
  january.Year = 2027;
  std::vector<std::string> measured;
  TBitmap tile = MakeWeekendTile();
  WritePdfCalendar(january, EnglishNames(),
                   [&measured](const std::string& Title, int) {
                     measured.push_back(Title);
                     return 100;
                   },
                   tile, ProductPageAddress, Output(), nullptr, year);
  const std::string pdf = ReadFile(Output());

  std::vector<std::string> titles;
  for (const std::string& month : EnglishMonthNames()) titles.push_back(month + " 2027");
  EXPECT_EQ(measured, titles);
  EXPECT_EQ(CountOf(pdf, "/Subtype /Image\r\n"), 12);
  for (int page = 1; page <= 12; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    CalendarRequest month = january;
    month.Month = page - 1;
    CalendarOptions oneMonth = year;
    oneMonth.Months = 1;
    std::vector<std::string> expected =
        ContentLines(MakePage(month, 100, EnglishDayNames(), EnglishMonthNames(), oneMonth));
    for (std::string& line : expected) {
      if (page > 1 && line.rfind("/Im", 0) == 0) line = "/Im1 Do";
    }
    // Each page's content stream and its length; the first page's twelve
    // pictures follow its own, as the second page starts.
    EXPECT_EQ(ContentLines(pdf, page == 1 ? 2 : 12 + 2 * page), expected);
  }

#ifndef _WIN32  // qpdf and poppler are Linux tools
  // What outside readers make of it; the one-month pages above took the
  // year's place.
  testing_support::WriteFile(Output(), pdf);
  const std::string log = Folder().File("tool.log");
  EXPECT_TRUE(testing_support::RunTool("qpdf --check '" + Output() + "'", log)) << ReadFile(log);
  EXPECT_NE(ReadFile(log).find("No syntax or stream encoding errors found"), std::string::npos) << ReadFile(log);
  ASSERT_TRUE(testing_support::RunTool("pdfinfo '" + Output() + "'", log)) << ReadFile(log);
  const std::string info = ReadFile(log);
  EXPECT_NE(info.find("Pages:           12\n"), std::string::npos) << info;
  EXPECT_NE(info.find("Page size:       842 x 595 pts"), std::string::npos) << info;
  const std::string text = Folder().File("year.txt");
  ASSERT_TRUE(testing_support::RunTool("pdftotext '" + Output() + "' '" + text + "'", log)) << ReadFile(log);
  const std::string found = ReadFile(text);
  std::size_t at = 0;
  for (const std::string& title : titles) {
    at = found.find(title, at);
    ASSERT_NE(at, std::string::npos) << title << " missing or out of order";
  }
  // 1 January 2027 lies in week 53 of 2026, 4 January begins week 1.
  for (const char* label : {"W53", "W1", "W26", "W52"}) EXPECT_NE(found.find(label), std::string::npos) << label;
#endif
}

TEST_F(PdfCalendarTest, TheMonthsRunOnAcrossTheYearsEnd) {
  std::vector<std::string> measured;
  TBitmap tile = MakeWeekendTile();
  CalendarRequest november = September2024(0, false);
  november.Month = 10;
  november.Year = 2026;
  WritePdfCalendar(november, EnglishNames(),
                   [&measured](const std::string& Title, int) {
                     measured.push_back(Title);
                     return 100;
                   },
                   tile, ProductPageAddress, Output(), nullptr, CalendarOptions{.Months = 3});
  EXPECT_EQ(measured, (std::vector<std::string>{"November 2026", "December 2026", "January 2027"}));
  EXPECT_EQ(CountOf(ReadFile(Output()), "/Count 3\r\n"), 1);
}

}  // namespace
