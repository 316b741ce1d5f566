// Events on the PDF page: which of a day's events its cell shows, titles
// cut with an ellipsis to the cell's width, PDF's special characters
// escaped, and a page without events on its days the same bytes as one
// without events.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calendar/engine/pdf_day_events.h"
#include "platform/code_page.h"
#include "tests/engine/pdf_calendar_fixture.h"

namespace {

using pdf_calendar_testing::ContentLines;
using pdf_calendar_testing::PdfCalendarTest;

const std::string Ellipsis = "\xE2\x80\xA6";

// Month counts from 1 here, so September is 9, while the calendar request and the month name table
// count from 0.
TEventOccurrence AllDay(int Month, int Day, const std::string& Title) {
  return {{2024, Month, Day}, {2024, Month, Day}, true, Title};
}

std::vector<TDayEvent> Numbered(int Count) {
  std::vector<TDayEvent> events;
  for (int i = 1; i <= Count; ++i) events.push_back({"", "E" + std::to_string(i)});
  return events;
}

std::vector<std::string> Titles(const std::vector<TDayEvent>& Events) {
  std::vector<std::string> titles;
  for (const TDayEvent& event : Events) titles.push_back(event.Title);
  return titles;
}

// When the events outnumber the lines, the last line is given up to the count of the rest: 8
// events in 7 lines show 6 and leave 2, not 7 and 1. With one line for two events neither is shown
// and both are counted.
TEST(PdfDayEventsTest, ACellShowsWhatFitsAndCountsTheRest) {
  struct Case {
    int Events;
    int Lines;
    std::vector<std::string> Shown;
    std::size_t More;
  } const Cases[] = {
      {0, 7, {}, 0},
      {3, 7, {"E1", "E2", "E3"}, 0},
      {7, 7, {"E1", "E2", "E3", "E4", "E5", "E6", "E7"}, 0},
      {8, 7, {"E1", "E2", "E3", "E4", "E5", "E6"}, 2},
      {12, 5, {"E1", "E2", "E3", "E4"}, 8},
      {1, 1, {"E1"}, 0},
      {2, 1, {}, 2},
      {2, 0, {}, 2},
  };
  for (const Case& c : Cases) {
    SCOPED_TRACE(std::to_string(c.Events) + " events in " + std::to_string(c.Lines) + " lines");
    const TCellEvents cell = EventsOfCell(Numbered(c.Events), c.Lines);
    EXPECT_EQ(Titles(cell.Shown), c.Shown);
    EXPECT_EQ(cell.More, c.More);
  }
  EXPECT_EQ(MoreEventsText(8), "+8 more");
}

// Six steps between lines must fit in 50 points but not in 47: a step of 8 gives 1 + 50 / 8 = 7
// and 1 + 47 / 8 = 6. A last baseline above the first must give 0, where the same sum, 1 + -1 / 8,
// would truncate to 1.
TEST(PdfDayEventsTest, LinesAreCountedFromTheFirstBaselineToTheLast) {
  struct Case {
    int First, Last, Lines;
  } const Cases[] = {{29, 79, 7}, {29, 76, 6}, {29, 64, 5}, {29, 29, 1}, {29, 28, 0}};
  for (const Case& c : Cases) EXPECT_EQ(EventLineCount({0, c.First, c.Last, 96}), c.Lines) << c.First << " to " << c.Last;
}

// The next cut after Cut's, one character further past the spaces it
// dropped; Cut is Text's start with the ellipsis after it.
std::string NextCut(const std::string& Text, const std::string& Cut) {
  // Cut must be at least as long as the ellipsis, or this subtraction wraps round; the caller
  // asserts that first. The result is the number of Text's bytes that were kept.
  std::size_t at = Cut.size() - Ellipsis.size();
  while (at < Text.size() && Text[at] == ' ') ++at;
  // Takes the character's first byte, then the bytes of the form 10xxxxxx that continue it, so a
  // two-byte ż is added whole.
  do ++at;
  while (at < Text.size() && (static_cast<unsigned char>(Text[at]) & 0xC0) == 0x80);
  return Text.substr(0, at) + Ellipsis;
}

TEST(PdfDayEventsTest, ATitleTooWideIsCutBetweenCharactersWithAnEllipsis) {
  TPrintPDF writer(nullptr);
  writer.Font().Face = 0;
  writer.Font().Size = EventTextSize;
  writer.SetCodePage(Utf8CodePage);
  struct Case {
    const char* Name;
    std::string Title;
    double Width;
  } const Cases[] = {
      {"Latin", "Quarterly planning review with the whole engineering department", 96},
      {"Latin, narrow", "Quarterly planning review", 40},
      {"spaces before the cut", "Lunch      with      Ana      and      Bob", 50},
      {"Polish", "Zażółć gęślą jaźń, spotkanie zarządu wspólnoty mieszkaniowej", 96},
      {"Russian", "Ежегодное собрание акционеров компании в Москве", 60},
      {"Arabic", "اجتماع مجلس الإدارة السنوي لمناقشة الميزانية", 60},
      {"Japanese", "日本語のとても長いタイトルがここにあります", 60},
  };
  for (const Case& c : Cases) {
    SCOPED_TRACE(c.Name);
    // A title that fits comes back unchanged, so the ellipsis checks below need a wider one.
    ASSERT_GT(writer.TextWidth(c.Title), c.Width) << "the title fits as it is";
    const std::string cut = TextCutToWidth(writer, c.Title, c.Width);
    ASSERT_GT(cut.size(), Ellipsis.size());
    EXPECT_EQ(cut.substr(cut.size() - Ellipsis.size()), Ellipsis);
    const std::string kept = cut.substr(0, cut.size() - Ellipsis.size());
    EXPECT_EQ(c.Title.compare(0, kept.size(), kept), 0) << "not the title's start: " << cut;
    EXPECT_EQ(ValidUtf8(cut), cut) << "cut inside a character";
    EXPECT_NE(kept.back(), ' ');
    EXPECT_LE(writer.TextWidth(cut), c.Width);
    // With the check above, this makes the cut the longest possible: it fits, and with one more
    // character it does not.
    EXPECT_GT(writer.TextWidth(NextCut(c.Title, cut)), c.Width) << "a longer cut fits: " << NextCut(c.Title, cut);
  }
  EXPECT_EQ(TextCutToWidth(writer, "Dentist", 96), "Dentist");
  // A title exactly as wide as the limit counts as fitting.
  EXPECT_EQ(TextCutToWidth(writer, "Dentist", writer.TextWidth("Dentist")), "Dentist");
}

TEST(PdfDayEventsTest, TheWritersFontAndCodePageAreKept) {
  TPrintPDF writer(nullptr);
  writer.Font().Face = 1;
  writer.Font().Size = 16;
  writer.SetCodePage(1251);
  writer.BeginDoc();
  // Baselines 129 to 179 span 50 points, room enough for both events. The second title is UTF-8
  // text in a writer set to 1251, which must still be set afterwards.
  DrawDayEvents(writer, {{"09:00", "Dentist"}, {"", "Праздник"}}, {24, 129, 179, 96});
  EXPECT_EQ(writer.Font().Face, 1);
  EXPECT_EQ(writer.Font().Size, 16);
  EXPECT_EQ(writer.CodePage(), 1251);
}

// A timed event that ends at 0:00 does not belong to the day it ends on: the one from 22:00 on 31
// August leaves 1 September empty. Three months from September end with November, so 1 December is
// the first day past them.
TEST_F(PdfCalendarTest, WithoutEventsOnThePrintedDaysThePageIsTheSameBytes) {
  struct Case {
    const char* Name;
    TEventList Events;
    int Months;
  } const Cases[] = {
      {"the days before", {AllDay(8, 31, "August"), {{2024, 8, 31, 22}, {2024, 9, 1}, false, "Until midnight"}}, 1},
      {"the day after", {AllDay(10, 1, "October"), {{2024, 10, 1}, {2024, 10, 1}, false, "At midnight"}}, 1},
      {"after three months", {AllDay(12, 1, "December")}, 3},
  };
  for (const Case& c : Cases) {
    SCOPED_TRACE(c.Name);
    for (const bool weekends : {false, true}) {
      CalendarOptions options;
      options.Months = c.Months;
      // Tied to the weekend flag, so two rounds cover both features off and both on.
      options.WeekNumbers = weekends;
      const std::string without = MakePage(September2024(0, weekends), 100, EnglishDayNames(), EnglishMonthNames(),
                                           options);
      options.Events = c.Events;
      EXPECT_EQ(MakePage(September2024(0, weekends), 100, EnglishDayNames(), EnglishMonthNames(), options), without);
    }
  }
}

// The events come after the grid: the page's start, frame, title, weekday
// row and first column, is the golden one with events on its days too.
TEST_F(PdfCalendarTest, EventsLeaveTheGoldenStartOfThePage) {
  const std::string golden =
      testing_support::ReadFile(DAYLOOM_ENGINE_GOLDEN_DIR "/september_2024_monday_weekends.content");
  ASSERT_FALSE(golden.empty());
  CalendarOptions options;
  // 2 September is a Monday, in column 0, so its cell lies within the golden start: an event drawn
  // along with its cell would break the match.
  options.Events = {AllDay(9, 2, "Labour Day"), {{2024, 9, 10, 9}, {2024, 9, 10, 10}, false, "Dentist"}};
  const std::string page = MakePage(September2024(0, true), 100, EnglishDayNames(), EnglishMonthNames(), options);
  // Equal positions mean that the golden bytes open the file's first stream, not just that they
  // occur somewhere.
  EXPECT_EQ(page.find("stream\r\n" + golden), page.find("stream\r\n")) << "the golden page's start";
  EXPECT_NE(page.find("(Dentist) Tj"), std::string::npos);
}

TEST_F(PdfCalendarTest, PdfsSpecialCharactersInTitlesAreEscaped) {
  CalendarOptions options;
  options.Events = {{{2024, 9, 10, 9}, {2024, 9, 10, 10}, false, "Pay (rent) \\ back"}};
  const std::vector<std::string> lines =
      ContentLines(MakePage(September2024(0, false), 100, EnglishDayNames(), EnglishMonthNames(), options));
  // The time is drawn as a text of its own, so the title's line can be matched whole.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "(09:00) Tj"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "(Pay \\(rent\\) \\\\ back) Tj"), lines.end());
}

}  // namespace
