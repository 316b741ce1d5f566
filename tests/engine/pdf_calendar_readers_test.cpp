// What outside readers make of the PDF calendar: qpdf finds no fault in
// its structure, and pdftotext reads its texts back. (Linux tools.)

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <regex>
#include <sstream>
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

// Text without white space and the marks pdftotext puts around
// right-to-left runs (U+202A to U+202E): a title wrapped over lines reads
// as one text.
std::string Joined(const std::string& Text) {
  static const std::regex marks("\xE2\x80[\xAA-\xAE]|[ \t\r\n\f]");
  return std::regex_replace(Text, marks, "");
}

// What pdftotext reads, joined: in the order the page draws it (-raw), a
// line's words as they stand; then as it reads the page by default, which
// puts a right-to-left line's words in their order.
std::string TextWithoutSpaces(const testing_support::TempFolder& Folder, const std::string& Pdf) {
  const std::string text = Folder.File("raw.txt");
  const std::string log = Folder.File("pdftotext.log");
  EXPECT_TRUE(RunTool("pdftotext -raw -enc UTF-8 '" + Pdf + "' '" + text + "'", log)) << ReadFile(log);
  std::string joined = Joined(ReadFile(text));
  EXPECT_TRUE(RunTool("pdftotext -enc UTF-8 '" + Pdf + "' '" + text + "'", log)) << ReadFile(log);
  return joined + "\n" + Joined(ReadFile(text));
}

std::string WithoutSpaces(const std::string& Text) {
  std::string result;
  for (const char c : Text)
    if (c != ' ') result += c;
  return result;
}

// The lines pdftotext reads that stand for events left out of a day: "+N".
std::vector<std::string> LeftOutLines(const std::string& Text) {
  static const std::regex leftOut("^\\+[0-9]+$");
  std::vector<std::string> lines;
  std::istringstream in(Text);
  for (std::string line; std::getline(in, line);)
    if (std::regex_match(line, leftOut)) lines.push_back(line);
  return lines;
}

// Busy months: a Monday of twelve events, a Tuesday of seven, long titles
// in several scripts and a word longer than a cell, an event over several
// days; and the same with sixty more on three days, more than the grid
// can hold. pdftotext finds every title whole on Letter and on A4, with
// and without week labels, every word stays in its column and inside the
// frame, and the days that must leave events out say "+N", no more.
TEST_F(PdfCalendarTest, EveryTitleIsOnTheBusyPageWhole) {
  TEventList busy;
  for (int hour = 8; hour < 20; ++hour) busy.push_back(EventAt(9, hour, "Meeting " + std::to_string(hour)));
  for (int hour = 8; hour < 15; ++hour) busy.push_back(EventAt(10, hour, "Call " + std::to_string(hour)));
  busy.push_back(EventAt(12, -1, "Donaudampfschifffahrtsgesellschaftskapitänsmütze"));
  busy.push_back(EventAt(18, 9, "Quarterly planning review with the whole engineering department"));
  busy.push_back(EventAt(19, -1, "Zażółć gęślą jaźń, spotkanie zarządu wspólnoty mieszkaniowej"));
  busy.push_back(EventAt(20, 11, "Ежегодное собрание акционеров компании в Москве"));
  busy.push_back(EventAt(25, -1, "اجتماع مجلس الإدارة السنوي لمناقشة الميزانية"));
  busy.push_back(EventAt(26, 16, "日本語のとても長いタイトルがここにありますよ本当に"));
  busy.push_back({{2024, 9, 27}, {2024, 10, 3}, true, "Conference in Ljubljana"});
  TEventList crowded = busy;
  for (int k = 0; k < 60; ++k)
    crowded.push_back(EventAt(3 + 7 * (k % 3), 8 + k % 12, "Extra meeting number " + std::to_string(k) + " about the budget"));
  struct Case {
    const char* Name;
    PaperSize Paper;
    bool WeekNumbers;
    const TEventList& Events;
    bool LeftOut;
  } const Cases[] = {
      {"Letter", LetterLandscape, false, busy, false},
      {"Letter, week labels", LetterLandscape, true, busy, false},
      {"A4", A4Landscape, false, busy, false},
      {"A4, week labels", A4Landscape, true, busy, false},
      {"Letter, crowded", LetterLandscape, false, crowded, true},
      {"A4, crowded, week labels", A4Landscape, true, crowded, true},
  };
  for (const Case& c : Cases) {
    SCOPED_TRACE(c.Name);
    CalendarOptions options;
    options.Paper = c.Paper;
    options.WeekNumbers = c.WeekNumbers;
    options.Events = c.Events;
    MakePage(September2024(0, true), 100, EnglishDayNames(), EnglishMonthNames(), options);
    const std::string log = Folder().File("qpdf.log");
    EXPECT_TRUE(RunTool("qpdf --check '" + Output() + "'", log)) << ReadFile(log);
    const std::string raw = TextWithoutSpaces(Folder(), Output());
    for (const TEventOccurrence& event : c.Events)
      EXPECT_NE(raw.find(WithoutSpaces(event.Title)), std::string::npos) << event.Title << " in " << raw;
    EXPECT_EQ(pdf_calendar_testing::CountOf(raw, "ConferenceinLjubljana"), 2 * 4) << "the 27th to the 30th, twice read";
    EXPECT_EQ(raw.find(Ellipsis()), std::string::npos) << "a title cut";

    const TReadBack page = ReadBack(Folder(), Output());
    EXPECT_EQ(page.Text.find("more"), std::string::npos);
    EXPECT_EQ(LeftOutLines(page.Text).empty(), !c.LeftOut) << page.Text;
    const int columnWidth = c.Paper.Width == 792 ? 108 : 115;
    for (const TWordBox& word : page.Words) {
      if (word.YMin < 100) continue;  // the title and the weekday row
      const int column = static_cast<int>((word.XMin - 18) / columnWidth);
      EXPECT_LE(word.XMax, 18 + columnWidth * (column + 1) - 3) << word.Text << " runs up to the next column";
      EXPECT_LE(word.YMax, c.Paper.Height - 12) << word.Text << " runs out of the frame";
    }
  }
}

// A page with regional names says "+N" for the events a day leaves out,
// with no English word, as on an English page.
TEST_F(PdfCalendarTest, APolishPageCountsWhatADayLeavesOutInFigures) {
  DayNameTable days = {"niedziela", "poniedzia\xb3""ek", "wtorek", "\xb6roda", "czwartek", "pi\xb9tek", "sobota"};
  MonthNameTable months = EnglishMonthNames();
  months[8] = "wrzesie\xf1";
  CalendarOptions options;
  for (int k = 0; k < 60; ++k) options.Events.push_back(EventAt(10, 8 + k % 12, "Spotkanie nr " + std::to_string(k) + " zarz\u0105du"));
  MakePage(September2024(0, true), 100, days, months, options, 1250);
  const TReadBack page = ReadBack(Folder(), Output());
  EXPECT_NE(page.Text.find("wrzesień 2024"), std::string::npos) << page.Text;
  EXPECT_NE(page.Text.find("poniedziałek"), std::string::npos) << page.Text;
  EXPECT_EQ(LeftOutLines(page.Text).size(), 1U) << page.Text;
  EXPECT_EQ(page.Text.find("more"), std::string::npos) << page.Text;
  const std::string raw = TextWithoutSpaces(Folder(), Output());
  for (const TEventOccurrence& event : options.Events)
    EXPECT_NE(raw.find(WithoutSpaces(event.Title)), std::string::npos) << event.Title;
}

}  // namespace
