// What outside readers make of the PDF calendar: qpdf finds no fault in
// its structure, and pdftotext reads its texts back. (Linux tools.)

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "calendar/engine/names.h"
#include "tests/engine/pdf_calendar_fixture.h"

namespace {

using testing_support::RunTool;

using pdf_calendar_testing::PdfCalendarTest;
using testing_support::ReadFile;


TEST_F(PdfCalendarTest, QpdfFindsNoFaultInEitherLayout) {
  for (int weekStart : {0, 1}) {
    for (bool weekends : {false, true}) {
      SCOPED_TRACE("week start " + std::to_string(weekStart) + (weekends ? ", with tiles" : ", no tiles"));
      MakePage(September2024(weekStart, weekends));
      const std::string log = Folder().File("qpdf.log");
      EXPECT_TRUE(RunTool("qpdf --check '" + Output() + "'", log)) << ReadFile(log);
      EXPECT_NE(ReadFile(log).find("No syntax or stream encoding errors found"), std::string::npos)
          << ReadFile(log);
    }
  }
}

TEST_F(PdfCalendarTest, PdftotextReadsBackTheTitleAndTheSevenNames) {
  MakePage(September2024(0, true));
  const std::string text = Folder().File("page.txt");
  const std::string log = Folder().File("pdftotext.log");
  ASSERT_TRUE(RunTool("pdftotext -enc UTF-8 '" + Output() + "' '" + text + "'", log)) << ReadFile(log);
  const std::string found = ReadFile(text);
  EXPECT_NE(found.find("September 2024"), std::string::npos) << found;
  for (const std::string& name : EnglishDayNames()) EXPECT_NE(found.find(name), std::string::npos) << name;
  for (const char* day : {"1", "15", "30"}) EXPECT_NE(found.find(day), std::string::npos) << day;
}

// A word as pdftotext -bbox places it, in points from the page's top-left
// corner.
struct TWordBox {
  double XMin, YMin, XMax, YMax;
  std::string Text;
};

std::vector<TWordBox> WordBoxes(const std::string& BboxHtml) {
  static const std::regex word(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  std::vector<TWordBox> boxes;
  for (std::sregex_iterator at(BboxHtml.begin(), BboxHtml.end(), word), end; at != end; ++at)
    boxes.push_back({std::stod((*at)[1]), std::stod((*at)[2]), std::stod((*at)[3]), std::stod((*at)[4]), (*at)[5]});
  return boxes;
}

// Russian names, some wider than their column at 16 points, as pdftotext
// reads them: one word each, each within its column with room to spare
// (the column's line is 6 points left of the next name), and the title
// centred on the page.
TEST_F(PdfCalendarTest, PdftotextReadsLongNamesAsWordsOfTheirOwnColumns) {
  const DayNameTable days = {"\xc2\xee\xf1\xea\xf0\xe5\xf1\xe5\xed\xfc\xe5", "\xcf\xee\xed\xe5\xe4\xe5\xeb\xfc\xed\xe8\xea",
                             "\xc2\xf2\xee\xf0\xed\xe8\xea",                 "\xd1\xf0\xe5\xe4\xe0",
                             "\xd7\xe5\xf2\xe2\xe5\xf0\xe3",                 "\xcf\xff\xf2\xed\xe8\xf6\xe0",
                             "\xd1\xf3\xe1\xe1\xee\xf2\xe0"};
  MonthNameTable months = EnglishMonthNames();
  months[8] = "\xd1\xe5\xed\xf2\xff\xe1\xf0\xfc";
  MakePage(September2024(0, true), 100, days, months, {}, 1251);
  const std::string text = Folder().File("page.txt");
  const std::string boxes = Folder().File("page.html");
  const std::string log = Folder().File("pdftotext.log");
  ASSERT_TRUE(RunTool("pdftotext -enc UTF-8 '" + Output() + "' '" + text + "'", log)) << ReadFile(log);
  const std::string found = ReadFile(text);
  const std::string monday = "\u041f\u043e\u043d\u0435\u0434\u0435\u043b\u044c\u043d\u0438\u043a";
  const std::size_t at = found.find(monday);
  ASSERT_NE(at, std::string::npos) << found;
  EXPECT_TRUE(at + monday.size() < found.size() && std::isspace(static_cast<unsigned char>(found[at + monday.size()])))
      << "Понедельник runs into the next name: " << found;

  ASSERT_TRUE(RunTool("pdftotext -bbox -enc UTF-8 '" + Output() + "' '" + boxes + "'", log)) << ReadFile(log);
  int names = 0;
  double titleLeft = 1000;
  double titleRight = 0;
  for (const TWordBox& box : WordBoxes(ReadFile(boxes))) {
    if (box.YMax < 70) {  // the title, at y 50
      titleLeft = std::min(titleLeft, box.XMin);
      titleRight = std::max(titleRight, box.XMax);
    } else if (box.YMax < 100) {  // the weekday row, at y 92
      ++names;
      const int column = static_cast<int>((box.XMin - 18) / 108);
      EXPECT_LE(box.XMax, 18 + 108 * (column + 1) - 3) << box.Text << " runs up to the next column";
    }
  }
  EXPECT_EQ(names, 7);
  EXPECT_NEAR((titleLeft + titleRight) / 2, 396, 1) << "the title stands from " << titleLeft << " to " << titleRight;
}

}  // namespace
