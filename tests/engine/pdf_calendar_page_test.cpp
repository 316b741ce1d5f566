// What the PDF calendar draws: the page content line by line, the title's
// place, the weekend tiles, every cell and the names as they were given.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "calendar/engine/calendar_file.h"
#include "calendar/engine/pdf_calendar.h"
#include "calendar/engine/product.h"
#include "platform/errors.h"
#include "tests/engine/pdf_calendar_fixture.h"

namespace {

using pdf_calendar_testing::ContentLines;
using pdf_calendar_testing::CountOf;
using pdf_calendar_testing::PdfCalendarTest;
using testing_support::ReadFile;

constexpr int PageHeight = 612;

std::vector<std::string> GoldenLines(const std::string& Name) {
  const std::string text = ReadFile(std::string(DAYLOOM_ENGINE_GOLDEN_DIR) + "/" + Name);
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find("\r\n", at);
    if (end == std::string::npos) {
      ADD_FAILURE() << Name << " does not end in CR LF";
      break;
    }
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  if (lines.empty()) ADD_FAILURE() << "missing golden file " << Name;
  return lines;
}

// The lines one stroked rectangle gives: four sides, each "w", "m", "l", "S".
void AppendRectangle(std::vector<std::string>& Lines, int X1, int Y1, int X2, int Y2) {
  const int corners[5][2] = {{X1, Y1}, {X1, Y2}, {X2, Y2}, {X2, Y1}, {X1, Y1}};
  for (int side = 0; side < 4; ++side) {
    Lines.push_back("1 w");
    Lines.push_back(std::to_string(corners[side][0]) + " " + std::to_string(PageHeight - corners[side][1]) + " m");
    Lines.push_back(std::to_string(corners[side + 1][0]) + " " + std::to_string(PageHeight - corners[side + 1][1]) +
                    " l");
    Lines.push_back("S");
  }
}

void AppendCellNumber(std::vector<std::string>& Lines, int X, int Y, const std::string& Text) {
  for (std::string line : {"BT", "/F2 16 Tf"}) Lines.push_back(line);
  Lines.push_back(std::to_string(X) + " " + std::to_string(PageHeight - Y) + " Td");
  Lines.push_back("(" + Text + ") Tj");
  Lines.push_back("ET");
}

// A 108 x 82 tile with its top-left corner at (X, Y).
void AppendTile(std::vector<std::string>& Lines, int Number, int X, int Y) {
  Lines.push_back("q");
  Lines.push_back("108 0 0 82 " + std::to_string(X) + " " + std::to_string(PageHeight - Y - 82) + " cm");
  Lines.push_back("/Im" + std::to_string(Number) + " Do");
  Lines.push_back("Q");
}

// The texts of the page's "Tj" lines, in the order drawn, unescaped.
std::vector<std::string> DrawnTexts(const std::vector<std::string>& Lines) {
  std::vector<std::string> texts;
  for (const std::string& line : Lines) {
    if (line.size() < 5 || line.compare(line.size() - 4, 4, ") Tj") != 0) continue;
    std::string text;
    for (std::size_t at = 1; at + 4 < line.size(); ++at) {
      if (line[at] == '\\') ++at;
      text += line[at];
    }
    texts.push_back(text);
  }
  return texts;
}

// A placed tile: its top-left corner and size in the top-down page space.
struct PlacedTile {
  int Left, Top, Width, Height;
  bool operator==(const PlacedTile&) const = default;
};

std::ostream& operator<<(std::ostream& Out, const PlacedTile& Tile) {
  return Out << "(" << Tile.Left << ", " << Tile.Top << ") " << Tile.Width << " x " << Tile.Height;
}

// Every picture's placing matrix, read back into the top-down space.
std::vector<PlacedTile> PlacedTiles(const std::vector<std::string>& Lines) {
  std::vector<PlacedTile> tiles;
  for (const std::string& line : Lines) {
    if (line.size() < 3 || line.compare(line.size() - 3, 3, " cm") != 0) continue;
    std::istringstream in(line);
    int width = 0, zero1 = 0, zero2 = 0, height = 0, x = 0, y = 0;
    in >> width >> zero1 >> zero2 >> height >> x >> y;
    EXPECT_TRUE(in && zero1 == 0 && zero2 == 0) << line;
    tiles.push_back({x, PageHeight - y - height, width, height});
  }
  return tiles;
}

TEST_F(PdfCalendarTest, MondayPageWithWeekendsIsTheHandWrittenStartAndFollowsTheRulesAfterIt) {
  const std::vector<std::string> lines = ContentLines(MakePage(September2024(0, true)));
  const std::vector<std::string> golden = GoldenLines("september_2024_monday_weekends.content");
  ASSERT_EQ(golden.size(), 198u) << "frame twice, title, weekday row and column 0";
  ASSERT_GE(lines.size(), golden.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 198), golden);

  // Columns 1 to 6, top to bottom; the weekend columns 5 and 6 get a tile
  // one point below each cell's top before the cell's lines and number.
  std::vector<std::string> expected;
  int image = 0;
  for (int column = 1; column < 7; ++column) {
    const int left = 18 + 108 * column;
    for (int row = 0; row < 6; ++row) {
      const int top = 100 + 82 * row;
      if (column >= 5) AppendTile(expected, ++image, left, top + 1);
      AppendRectangle(expected, left, top, left + 108, top + 82);
      const int day = 7 * row + column + 1 - 6;  // day 1 stands in cell 7
      AppendCellNumber(expected, 24 + 108 * column, top + 20, day >= 1 && day <= 30 ? std::to_string(day) : "");
    }
  }
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 198, lines.end()), expected);
}

TEST_F(PdfCalendarTest, DocumentInformationNamesDayloomAndThePageIsLandscapeLetter) {
  const std::string pdf = MakePage(September2024(0, false));
  for (const std::string& entry :
       {std::string("/Title (Calendar by Dayloom)"), "/Author (Dayloom, [" + std::string(ProductPageAddress) + "])",
        std::string("/Creator (Dayloom)"), std::string("/Producer (Norvane)"), std::string("/Keywords ()"),
        std::string("/Subject ()"), std::string("/CreationDate (D:20240901120000)"),
        std::string("/MediaBox [ 0 0 792 612]")})
    EXPECT_EQ(CountOf(pdf, entry + "\r\n"), 1) << entry;
}

TEST_F(PdfCalendarTest, TitleIsCentredByItsWidthInTheWindowFontRoundedHalfToEven) {
  struct Case {
    int Width;
    int X;
  };
  const Case cases[] = {
      {75, 288},  {76, 288},  {77, 288},     // 288.5, 288 and 287.5 all give 288
      {85, 284},  {86, 283},  {87, 282},     // 283.5 up, 282.5 down
      {100, 276}, {110, 271}, {0, 326},
      {653, 0},   {700, -24},                // a title wider than the page starts left of it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("title width " + std::to_string(c.Width));
    const std::vector<std::string> lines = ContentLines(MakePage(September2024(0, false), c.Width));
    ASSERT_GT(lines.size(), 36u);
    const std::vector<std::string> title(lines.begin() + 32, lines.begin() + 37);
    EXPECT_EQ(title, (std::vector<std::string>{"BT", "/F2 36 Tf", std::to_string(c.X) + " 562 Td",
                                               "(September 2024) Tj", "ET"}));
  }
}

// A title in the standard font is measured in the window's font, in the
// names' code page; one drawn in an embedded font is centred by the width
// it is drawn in, and the window's font has no say.
TEST_F(PdfCalendarTest, TheWindowFontMeasuresATitleInTheStandardFont) {
  struct Case {
    const char* Month;
    std::vector<std::string> Measured;
  };
  const Case cases[] = {
      {"Wrzesien", {"Wrzesien 2024"}},
      {"Wrzesie\xf1", {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> measured;
    TBitmap tile = MakeWeekendTile();
    MonthNameTable months = EnglishMonthNames();
    months[8] = c.Month;
    WritePdfCalendar(September2024(1, false), {EnglishDayNames(), months, 1250},
                     [&](const std::string& Text, int CodePage) {
                       measured.push_back(Text);
                       EXPECT_EQ(CodePage, 1250) << "the measure reads the title in the names' code page";
                       return 0;
                     },
                     tile, ProductPageAddress, Output(), nullptr);
    EXPECT_EQ(measured, c.Measured) << c.Month;
  }
}

// The tile's pixels are made as many as cover a cell at the screen's
// pixels per inch: one cell, 108 x 82 points, within a point and never
// more. At 96 the designed 105 x 137 tile is drawn as it is.
TEST_F(PdfCalendarTest, TilesCoverTheirCellAtEveryPixelDensity) {
  struct Case {
    int Dpi;
    int Width, Height;  // of the picture, in pixels: the most that stay within 108 x 82 points
  } const Cases[] = {{72, 79, 103}, {96, 105, 137}, {120, 132, 172}, {144, 158, 207}, {300, 330, 432}};
  for (const Case& c : Cases) {
    SCOPED_TRACE(std::to_string(c.Dpi) + " pixels per inch");
    SetScreenDpi(c.Dpi);
    const std::string pdf = MakePage(September2024(1, true));
    const std::vector<PlacedTile> tiles = PlacedTiles(ContentLines(pdf));
    ASSERT_EQ(tiles.size(), 12u);
    for (const PlacedTile& tile : tiles) {
      EXPECT_TRUE(tile.Width == 107 || tile.Width == 108) << tile.Width;
      EXPECT_TRUE(tile.Height == 81 || tile.Height == 82) << tile.Height;
    }
    EXPECT_EQ(tiles.front().Left, 18);
    EXPECT_EQ(tiles.front().Top, 100);
    EXPECT_EQ(CountOf(pdf, "/Width " + std::to_string(c.Width) + "\r\n/Height " + std::to_string(c.Height) + "\r\n"), 12);
  }
}

TEST_F(PdfCalendarTest, WeekendTilesStandInTheWeekendColumnsOfEachLayout) {
  struct Case {
    const char* Name;
    int WeekStart;
    int Columns[2];
    int Drop;          // from the cell's top to the tile's
    int LastTileEnds;  // the bottom of the lowest tile in a column
  };
  const Case cases[] = {
      {"Monday first: Saturday and Sunday, one point lower", 0, {5, 6}, 1, 593},
      {"Sunday first: Sunday and Saturday, at the cells' tops", 1, {0, 6}, 0, 592},
      {"any other week start is laid out as Sunday first", 2, {0, 6}, 0, 592},
      {"a negative week start too", -1, {0, 6}, 0, 592},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::vector<std::string> lines = ContentLines(MakePage(September2024(c.WeekStart, true)));
    std::vector<PlacedTile> expected;
    for (int column : c.Columns)
      for (int row = 0; row < 6; ++row) expected.push_back({18 + 108 * column, 100 + 82 * row + c.Drop, 108, 82});
    const std::vector<PlacedTile> tiles = PlacedTiles(lines);
    EXPECT_EQ(tiles, expected);
    ASSERT_EQ(tiles.size(), 12u);
    EXPECT_EQ(tiles[5].Top + tiles[5].Height, c.LastTileEnds);
    EXPECT_EQ(tiles[11].Top + tiles[11].Height, c.LastTileEnds);

    // Each tile comes right before its own cell's first side, so the cell's
    // lines and number are painted over it.
    int tile = 0;
    for (std::size_t at = 0; at + 5 < lines.size(); ++at) {
      if (lines[at] != "Q") continue;
      const PlacedTile& placed = tiles[static_cast<std::size_t>(tile++)];
      EXPECT_EQ(lines[at + 1], "1 w");
      EXPECT_EQ(lines[at + 2],
                std::to_string(placed.Left) + " " + std::to_string(PageHeight - (placed.Top - c.Drop)) + " m");
    }
    EXPECT_EQ(tile, 12);
  }
}

TEST_F(PdfCalendarTest, WithoutColouredWeekendsThereIsNoPicture) {
  for (int weekStart : {0, 1}) {
    const std::string pdf = MakePage(September2024(weekStart, false));
    EXPECT_EQ(CountOf(pdf, "/Subtype /Image"), 0) << "week start " << weekStart;
    EXPECT_EQ(CountOf(pdf, " Do\r\n"), 0) << "week start " << weekStart;
    EXPECT_EQ(CountOf(pdf, "/Im1 "), 0) << "week start " << weekStart;
  }
}

TEST_F(PdfCalendarTest, EveryCellOfAllSixRowsHasItsLinesAndAText) {
  struct Case {
    const char* Name;
    int Month, Year, WeekStart;
    int FirstDayCell, Days;
  };
  const Case cases[] = {
      {"September 2024 from Monday", 8, 2024, 0, 7, 30},
      {"September 2024 from Sunday: row 6 empty", 8, 2024, 1, 1, 30},
      {"February 2015 from Sunday: rows 5 and 6 empty", 1, 2015, 1, 1, 28},
      {"March 2020 from Monday: days in row 6", 2, 2020, 0, 7, 31},
      {"December 2100 from Monday", 11, 2100, 0, 3, 31},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    CalendarRequest request;
    request.Month = c.Month;
    request.Year = c.Year;
    request.WeekStart = c.WeekStart;
    const std::vector<std::string> lines = ContentLines(MakePage(request));

    // Two frames and 42 cells, four sides each; the title, seven names and
    // 42 cell texts.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "S"), 4 * (2 + 42));
    std::vector<std::string> cellTexts = DrawnTexts(lines);
    ASSERT_EQ(cellTexts.size(), 1u + 7u + 42u);
    cellTexts.erase(cellTexts.begin(), cellTexts.begin() + 8);

    // Column by column, top to bottom.
    std::vector<std::string> expected;
    for (int column = 0; column < 7; ++column) {
      for (int row = 0; row < 6; ++row) {
        const int day = 7 * row + column + 1 - c.FirstDayCell + 1;
        expected.push_back(day >= 1 && day <= c.Days ? std::to_string(day) : "");
      }
    }
    EXPECT_EQ(cellTexts, expected);
  }
}

TEST_F(PdfCalendarTest, LocalizedNamesGoOnThePageByteForByte) {
  DayNameTable days = {"Niedziela", "Poniedzia\xb3\x65k", "Wtorek", "\x8croda", "Czwartek", "Pi\xb9tek",
                       "Sob (ota)"};
  MonthNameTable months = EnglishMonthNames();
  months[8] = "Wrzesie\xf1";
  struct Case {
    int WeekStart;
    std::vector<std::string> Row;  // as written, with the writer's escapes
  };
  const Case cases[] = {
      {0, {"Poniedzia\xb3\x65k", "Wtorek", "\x8croda", "Czwartek", "Pi\xb9tek", "Sob \\(ota\\)", "Niedziela"}},
      {1, {"Niedziela", "Poniedzia\xb3\x65k", "Wtorek", "\x8croda", "Czwartek", "Pi\xb9tek", "Sob \\(ota\\)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("week start " + std::to_string(c.WeekStart));
    CalendarRequest request = September2024(c.WeekStart, false);
    request.LocalizedNames = true;
    const std::vector<std::string> lines = ContentLines(MakePage(request, 100, days, months));
    ASSERT_GT(lines.size(), 72u);
    EXPECT_EQ(lines[35], "(Wrzesie\xf1 2024) Tj");
    for (int column = 0; column < 7; ++column) {
      const std::size_t at = 37 + 5 * static_cast<std::size_t>(column);
      EXPECT_EQ(lines[at + 2], std::to_string(24 + 108 * column) + " 520 Td");
      EXPECT_EQ(lines[at + 3], "(" + c.Row[static_cast<std::size_t>(column)] + ") Tj");
    }
  }
}

TEST_F(PdfCalendarTest, AMonthOutsideTheYearIsRefusedBeforeAnythingIsWritten) {
  CalendarRequest request = September2024(0, true);
  for (int month : {-1, 12}) {
    request.Month = month;
    try {
      MakePage(request);
      ADD_FAILURE() << "month " << month << " was accepted";
    } catch (const EConvertError& e) {
      EXPECT_STREQ(e.what(), "Invalid argument to date encode");
    }
    EXPECT_EQ(pdf_calendar_testing::Entries(Folder().Path()), std::vector<std::string>{});
  }
}

}  // namespace
