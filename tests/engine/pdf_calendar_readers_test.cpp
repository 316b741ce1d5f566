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
#include "calendar/events/occurrence.h"
#include "tests/engine/pdf_calendar_fixture.h"

namespace {

using testing_support::RunTool;

using pdf_calendar_testing::PdfCalendarTest;
using testing_support::ReadFile;

const std::string& Ellipsis() {
  static const std::string ellipsis = "\xE2\x80\xA6";
  return ellipsis;
}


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

TEventOccurrence EventAt(int Day, int Hour, const std::string& Title) {
  if (Hour < 0) return {{2024, 9, Day}, {2024, 9, Day}, true, Title};
  return {{2024, 9, Day, Hour}, {2024, 9, Day, Hour, 30}, false, Title};
}

// What pdftotext reads of the document Pdf, and its words' boxes; the
// files go into Folder.
struct TReadBack {
  std::string Text;
  std::vector<TWordBox> Words;
};

TReadBack ReadBack(const testing_support::TempFolder& Folder, const std::string& Pdf) {
  const std::string text = Folder.File("page.txt");
  const std::string boxes = Folder.File("page.html");
  const std::string log = Folder.File("pdftotext.log");
  EXPECT_TRUE(RunTool("pdftotext -enc UTF-8 '" + Pdf + "' '" + text + "'", log)) << ReadFile(log);
  EXPECT_TRUE(RunTool("pdftotext -bbox -enc UTF-8 '" + Pdf + "' '" + boxes + "'", log)) << ReadFile(log);
  return {ReadFile(text), WordBoxes(ReadFile(boxes))};
}

// Titles in several scripts, timed and all-day, and one with PDF's
// special characters: qpdf finds no fault, and pdftotext reads each back
// whole, a timed one after its start. The names, in code page 1251, are
// read back right on both pages: the titles' code page does not stay.
TEST_F(PdfCalendarTest, ReadersFindEventTitlesInEveryScript) {
  struct Case {
    TEventOccurrence Event;
    std::string Read;
  } const Cases[] = {
      {EventAt(2, -1, "Imieniny Łucji"), "Imieniny Łucji"},
      {EventAt(3, 9, "Spotkanie zarządu"), "09:00 Spotkanie zarządu"},
      {EventAt(4, -1, "День рождения"), "День рождения"},
      {EventAt(5, 14, "Встреча"), "14:00 Встреча"},
      {EventAt(10, -1, "عيد ميلاد سعيد"), "عيد ميلاد سعيد"},
      {EventAt(11, 16, "اجتماع الفريق"), "اجتماع الفريق"},
      {EventAt(12, -1, "誕生日パーティー"), "誕生日パーティー"},
      {EventAt(13, 10, "会議"), "10:00 会議"},
      {EventAt(17, 8, "Pay (rent) \\ back"), "08:00 Pay (rent) \\ back"},
  };
  CalendarOptions options;
  options.Months = 2;
  for (const Case& c : Cases) options.Events.push_back(c.Event);
  DayNameTable days = EnglishDayNames();
  days[1] = "\xcf\xee\xed\xe5\xe4\xe5\xeb\xfc\xed\xe8\xea";  // Monday in Russian
  MakePage(September2024(0, true), 100, days, EnglishMonthNames(), options, 1251);
  const std::string log = Folder().File("qpdf.log");
  EXPECT_TRUE(RunTool("qpdf --check '" + Output() + "'", log)) << ReadFile(log);
  const std::string text = ReadBack(Folder(), Output()).Text;
  for (const Case& c : Cases) EXPECT_NE(text.find(c.Read), std::string::npos) << c.Read << " in " << text;
  EXPECT_EQ(pdf_calendar_testing::CountOf(text, "\u041f\u043e\u043d\u0435\u0434\u0435\u043b\u044c\u043d\u0438\u043a"), 2)
      << text;
}

// A busy month: a Monday of twelve events, a Tuesday of seven, long
// titles in several scripts, an event over several days. Every word stays
// in its cell, on Letter and on A4, with and without week labels; the
// busy days end with "+N more" as their cells have lines: 7 on Letter, 6
// on A4, 5 above a week label.
TEST_F(PdfCalendarTest, EventLinesStayInTheirCellsAndCountWhatTheyLeaveOut) {
  TEventList events;
  for (int hour = 8; hour < 20; ++hour) events.push_back(EventAt(9, hour, "Meeting"));
  for (int hour = 8; hour < 15; ++hour) events.push_back(EventAt(10, hour, "Call"));
  events.push_back(EventAt(18, 9, "Quarterly planning review with the whole engineering department"));
  events.push_back(EventAt(19, -1, "Zażółć gęślą jaźń, spotkanie zarządu wspólnoty mieszkaniowej"));
  events.push_back(EventAt(20, 11, "Ежегодное собрание акционеров компании в Москве"));
  events.push_back(EventAt(25, -1, "اجتماع مجلس الإدارة السنوي لمناقشة الميزانية"));
  events.push_back(EventAt(26, 16, "日本語のとても長いタイトルがここにありますよ本当に"));
  events.push_back({{2024, 9, 27}, {2024, 10, 3}, true, "Conference in Ljubljana"});
  struct Case {
    const char* Name;
    PaperSize Paper;
    bool WeekNumbers;
    const char* MondayMore;   // Monday the 9th, twelve events
    const char* TuesdayMore;  // Tuesday the 10th, seven
  } const Cases[] = {
      {"Letter", LetterLandscape, false, "+6 more", nullptr},
      {"Letter, week labels", LetterLandscape, true, "+8 more", nullptr},
      {"A4", A4Landscape, false, "+7 more", "+2 more"},
      {"A4, week labels", A4Landscape, true, "+8 more", "+2 more"},
  };
  for (const Case& c : Cases) {
    SCOPED_TRACE(c.Name);
    CalendarOptions options;
    options.Paper = c.Paper;
    options.WeekNumbers = c.WeekNumbers;
    options.Events = events;
    MakePage(September2024(0, true), 100, EnglishDayNames(), EnglishMonthNames(), options);
    const std::string log = Folder().File("qpdf.log");
    EXPECT_TRUE(RunTool("qpdf --check '" + Output() + "'", log)) << ReadFile(log);
    const TReadBack page = ReadBack(Folder(), Output());
    EXPECT_NE(page.Text.find(c.MondayMore), std::string::npos) << page.Text;
    EXPECT_EQ(pdf_calendar_testing::CountOf(page.Text, " more"), c.TuesdayMore ? 2 : 1) << page.Text;
    if (c.TuesdayMore) {
      EXPECT_NE(page.Text.find(c.TuesdayMore), std::string::npos) << page.Text;
    }
    for (const char* cut : {"Quarterly planning", "Zażółć gęślą", "Ежегодное", "日本語の"}) {
      const std::size_t at = page.Text.find(cut);
      ASSERT_NE(at, std::string::npos) << cut << " in " << page.Text;
      const std::size_t end = page.Text.find('\n', at);
      EXPECT_EQ(page.Text.substr(end - Ellipsis().size(), Ellipsis().size()), Ellipsis()) << page.Text.substr(at, end - at);
    }
    EXPECT_EQ(pdf_calendar_testing::CountOf(page.Text, "Conference in Ljubljana"), 4) << "the 27th to the 30th";

    const int columnWidth = c.Paper.Width == 792 ? 108 : 115;
    const int rowHeight = c.Paper.Width == 792 ? 82 : 79;
    for (const TWordBox& word : page.Words) {
      if (word.YMin < 100) continue;  // the title and the weekday row
      const int column = static_cast<int>((word.XMin - 18) / columnWidth);
      const int row = static_cast<int>((word.YMin - 100) / rowHeight);
      EXPECT_LE(word.XMax, 18 + columnWidth * (column + 1) - 3) << word.Text << " runs up to the next column";
      EXPECT_LE(word.YMax, 100 + rowHeight * (row + 1)) << word.Text << " runs down into the next row";
    }
  }
}

}  // namespace
