// Events on the PDF page: titles wrapped to their cells, the steps a busy
// month takes to fit its events, PDF's special characters escaped, and a
// page without events on its days the same bytes as one without events.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "calendar/engine/pdf_day_events.h"
#include "calendar/engine/pdf_event_lines.h"
#include "calendar/engine/pdf_month_fit.h"
#include "platform/code_page.h"
#include "tests/engine/pdf_calendar_fixture.h"

namespace {

using pdf_calendar_testing::ContentLines;
using pdf_calendar_testing::PdfCalendarTest;

// Month counts from 1 here, so September is 9, while the calendar request and the month name table
// count from 0.
TEventOccurrence AllDay(int Month, int Day, const std::string& Title) {
  return {{2024, Month, Day}, {2024, Month, Day}, true, Title};
}

// A writer measuring event text as the page draws it: Helvetica, at
// EventTextSize, titles read as UTF-8.
std::unique_ptr<TPrintPDF> EventWriter() {
  auto writer = std::make_unique<TPrintPDF>(nullptr);
  writer->Font().Face = 0;
  writer->Font().Size = EventTextSize;
  writer->SetCodePage(Utf8CodePage);
  return writer;
}

std::string WithoutSpaces(const std::string& Text) {
  std::string result;
  for (const char c : Text)
    if (c != ' ') result += c;
  return result;
}

// Text's words, one space between each two.
std::string OneSpaced(const std::string& Text) {
  std::istringstream words(Text);
  std::string word, result;
  while (words >> word) result += (result.empty() ? "" : " ") + word;
  return result;
}

std::string FirstCharacter(const std::string& Text) {
  std::size_t end = 1;
  while (end < Text.size() && (static_cast<unsigned char>(Text[end]) & 0xC0) == 0x80) ++end;
  return Text.substr(0, end);
}

TEST(PdfEventLinesTest, ATitleTooWideWrapsAtSpacesAndInsideAWordWiderThanALine) {
  const auto writer = EventWriter();
  struct Case {
    const char* Name;
    std::string Title;
    double Width;
    bool WordsWhole;  // every word fits a line
  } const Cases[] = {
      {"Latin", "Quarterly planning review with the whole engineering department", 96, true},
      {"runs of spaces", "Lunch      with      Ana      and      Bob", 40, true},
      {"Polish", "Zażółć gęślą jaźń, spotkanie zarządu wspólnoty mieszkaniowej", 96, true},
      {"Russian", "Ежегодное собрание акционеров компании в Москве", 60, true},
      {"Arabic", "اجتماع مجلس الإدارة السنوي لمناقشة الميزانية", 60, true},
      {"a German word", "Donaudampfschifffahrtsgesellschaftskapitänsmütze", 96, false},
      {"a word among others", "Fahrt mit der Donaudampfschifffahrtsgesellschaft nach Wien", 60, false},
      {"Japanese, without spaces", "日本語のとても長いタイトルがここにあります", 60, false},
      {"an Arabic word", "والمستشفيات_والمؤسساتالاجتماعيةوالمستشفيات", 50, false},
  };
  for (const Case& c : Cases) {
    SCOPED_TRACE(c.Name);
    ASSERT_GT(writer->TextWidth(c.Title), c.Width) << "the title fits as it is";
    const std::vector<std::string> lines = WrappedLines(*writer, c.Title, c.Width, c.Width);
    ASSERT_GE(lines.size(), 2U);
    std::string joined, joinedAtSpaces;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::string& line = lines[i];
      EXPECT_FALSE(line.empty()) << "line " << i;
      EXPECT_EQ(ValidUtf8(line), line) << "broken inside a character";
      EXPECT_LE(writer->TextWidth(line), c.Width) << line;
      EXPECT_EQ(OneSpaced(line), line) << "spaces at a line's ends or in a run";
      joined += line;
      joinedAtSpaces += (i == 0 ? "" : " ") + line;
      if (i + 1 == lines.size()) continue;
      // No line could have held more: the next word, or the next letter of
      // a word broken at the line's end.
      const std::string& next = lines[i + 1];
      const std::string more = c.WordsWhole ? line + " " + next.substr(0, next.find(' ')) : line + FirstCharacter(next);
      if (c.WordsWhole || writer->TextWidth(next.substr(0, next.find(' '))) > c.Width) {
        EXPECT_GT(writer->TextWidth(more), c.Width) << "'" << line << "' could take more of '" << next << "'";
      }
    }
    if (c.WordsWhole) {
      EXPECT_EQ(joinedAtSpaces, OneSpaced(c.Title)) << "words lost or broken";
    } else {
      EXPECT_EQ(WithoutSpaces(joined), WithoutSpaces(c.Title)) << "letters lost";
    }
  }
}

TEST(PdfEventLinesTest, AnEventThatFitsKeepsItsOneLineAndALongOneHangsUnderItsFirst) {
  const auto writer = EventWriter();
  EXPECT_EQ(WrappedLines(*writer, "Dentist", 96, 96), std::vector<std::string>{"Dentist"});
  EXPECT_EQ(WrappedLines(*writer, "Dentist", writer->TextWidth("Dentist"), 96), std::vector<std::string>{"Dentist"});
  EXPECT_TRUE(WrappedLines(*writer, "", 96, 96).empty());
  // After a start, a word that fits a whole line goes whole to the next.
  EXPECT_EQ(WrappedLines(*writer, "Kapitänsmützen", 20, 96), (std::vector<std::string>{"", "Kapitänsmützen"}));

  const std::vector<TEventLine> timed = EventLines(*writer, {"09:00", "Dentist"}, 96);
  ASSERT_EQ(timed.size(), 1U);
  EXPECT_EQ(timed[0].Bold, "09:00");
  EXPECT_EQ(timed[0].Text, "Dentist");
  EXPECT_GT(timed[0].Indent, 0);
  const std::vector<TEventLine> wrapped =
      EventLines(*writer, {"09:00", "Quarterly planning review with the whole engineering department"}, 96);
  ASSERT_GE(wrapped.size(), 2U);
  EXPECT_EQ(wrapped[0].Bold, "09:00");
  EXPECT_EQ(wrapped[0].Indent, timed[0].Indent);
  for (std::size_t i = 1; i < wrapped.size(); ++i) {
    EXPECT_EQ(wrapped[i].Bold, "");
    EXPECT_EQ(wrapped[i].Indent, WrapIndent);
    EXPECT_LE(writer->TextWidth(wrapped[i].Text), 96 - WrapIndent);
  }
  EXPECT_EQ(writer->Font().Face, 0) << "the face is left as it was";
}

// A month's cells with Count events titled Title on each of Days (cell
// numbers 0 to 41).
struct Busy {
  std::vector<std::size_t> Days;
  int Count;
  std::string Title = "Call";
};

std::array<TFitCell, 42> Cells(const std::vector<Busy>& Busy) {
  std::array<TFitCell, 42> cells;
  for (std::size_t cell = 0; cell < cells.size(); ++cell) cells[cell].Date = std::to_string(cell + 1);
  for (const auto& busy : Busy)
    for (const std::size_t day : busy.Days)
      for (int i = 0; i < busy.Count; ++i) cells[day].Events.push_back({"", busy.Title + " " + std::to_string(i)});
  return cells;
}

// The event titles of Lines, each line after the first of an event (at
// WrapIndent, without a start) joined to its first with a space.
std::vector<std::string> TitlesOf(const std::vector<TEventLine>& Lines) {
  std::vector<std::string> titles;
  for (const TEventLine& line : Lines) {
    if (line.Text.empty() || line.Text[0] == '+') continue;
    if (line.Indent == WrapIndent && line.Bold.empty() && !titles.empty())
      titles.back() += " " + line.Text;
    else
      titles.push_back(line.Text);
  }
  return titles;
}

// The steps a month takes, each only when the one before does not make
// its events fit: taller rows where needed, wrapped titles, smaller text,
// and at last events moved to the page's foot. Every event stays on the
// page, in its day or at the foot under its date.
TEST(PdfMonthFitTest, AMonthTakesTheFirstStepThatFitsItsEvents) {
  const std::string longTitle = "Quarterly planning review with the whole engineering department";
  struct Case {
    const char* Name;
    std::vector<Busy> Events;
    bool EqualRows;
    int Size;
    bool Wrapped;
    bool Moved;
  } const Cases[] = {
      {"nothing", {}, true, EventTextSize, false, false},
      {"a full day, as it always fitted", {{{9}, 7}}, true, EventTextSize, false, false},
      {"a day of twelve takes an empty week's room", {{{9}, 12}}, false, EventTextSize, false, false},
      {"a long title wraps in its cell", {{{9}, 1, longTitle}}, true, EventTextSize, true, false},
      {"long titles in a full day take room and wrap", {{{9}, 7}, {{9}, 3, longTitle}}, false, EventTextSize, true,
       false},
      {"eight a day in every week shrink the text", {{{0, 8, 16, 24, 32, 40}, 8}}, true, SmallestEventSize, false,
       false},
      {"forty on one day move to the foot", {{{9}, 40}}, false, SmallestEventSize, false, true},
  };
  for (const Case& c : Cases) {
    SCOPED_TRACE(c.Name);
    const auto writer = EventWriter();
    writer->Font().Face = 1;
    writer->Font().Size = 16;
    writer->SetCodePage(1250);
    const std::array<TFitCell, 42> cells = Cells(c.Events);
    const TFitRoom room;
    const TMonthFit fit = FitMonth(*writer, cells, room);
    EXPECT_EQ(writer->Font().Face, 1);
    EXPECT_EQ(writer->Font().Size, 16);
    EXPECT_EQ(writer->CodePage(), 1250);

    EXPECT_EQ(fit.TextSize, c.Size);
    EXPECT_EQ(fit.LineStep, c.Size + 1);
    EXPECT_EQ(fit.RowEdges[0], room.GridTop);
    for (std::size_t row = 0; row < 6; ++row) {
      const int height = fit.RowEdges[row + 1] - fit.RowEdges[row];
      EXPECT_GE(height, MinRowHeight) << "row " << row;
      if (c.EqualRows) {
        EXPECT_EQ(height, room.RowHeight) << "row " << row;
      }
    }
    std::size_t moved = 0;
    bool wrapped = false;
    std::vector<std::string> footTitles;
    for (const auto& column : fit.FootColumns)
      for (const std::string& title : TitlesOf(column)) footTitles.push_back(title);
    for (std::size_t cell = 0; cell < cells.size(); ++cell) {
      const TCellFit& shown = fit.Cells[cell];
      moved += shown.Moved;
      EXPECT_EQ(shown.Lost, 0U);
      const std::vector<std::string> titles = TitlesOf(shown.Lines);
      wrapped = wrapped || titles.size() < shown.Lines.size() - (shown.Moved > 0 ? 1 : 0);
      // The day's titles whole, in its cell and then at the foot.
      ASSERT_EQ(titles.size() + shown.Moved, cells[cell].Events.size()) << "cell " << cell;
      for (std::size_t i = 0; i < cells[cell].Events.size(); ++i) {
        const std::string& title = cells[cell].Events[i].Title;
        if (i < titles.size()) {
          EXPECT_EQ(titles[i], title);
        } else {
          EXPECT_NE(std::find(footTitles.begin(), footTitles.end(), title), footTitles.end()) << title;
        }
      }
      if (shown.Moved > 0) {
        EXPECT_EQ(shown.Lines.back().Text, LeftOutText(shown.Moved));
        // The cell's lines end above its foot.
        const int last = fit.RowEdges[cell / 7] + room.EventDrop + (static_cast<int>(shown.Lines.size()) - 1) * fit.LineStep;
        EXPECT_LE(last, fit.RowEdges[cell / 7 + 1] - room.EventFoot) << "cell " << cell;
        EXPECT_GT(last + fit.LineStep, fit.RowEdges[cell / 7 + 1] - room.EventFoot) << "room for more in " << cell;
      }
    }
    EXPECT_EQ(moved > 0, c.Moved);
    EXPECT_EQ(wrapped, c.Wrapped);
    if (!c.Moved) {
      EXPECT_EQ(fit.RowEdges[6], room.GridTop + 6 * room.RowHeight) << "the grid fills the page";
      EXPECT_TRUE(fit.FootColumns.empty());
    } else {
      ASSERT_FALSE(fit.FootColumns.empty());
      EXPECT_EQ(fit.FootColumns[0][0].Bold, cells[9].Date) << "the list starts with the day's date";
      EXPECT_GT(fit.FootBaseline, fit.RowEdges[6]);
      std::size_t longest = 0;
      for (const auto& column : fit.FootColumns) longest = std::max(longest, column.size());
      EXPECT_LE(fit.FootBaseline + static_cast<int>(longest - 1) * fit.LineStep, room.LastBaseline);
    }
  }
}

// More than the foot list holds: the events that do not fit there either
// are counted on its last line and in their cell as lost, none twice.
TEST(PdfMonthFitTest, WhatTheFootListCannotHoldIsCountedOnItsLastLine) {
  const auto writer = EventWriter();
  const std::array<TFitCell, 42> cells = Cells({{{9}, 400}});
  const TMonthFit fit = FitMonth(*writer, cells, TFitRoom{});
  const TCellFit& day = fit.Cells[9];
  ASSERT_GT(day.Lost, 0U);
  EXPECT_EQ(day.Lines.back().Text, LeftOutText(day.Moved + day.Lost));
  std::size_t listed = 0;
  for (const auto& column : fit.FootColumns) listed += TitlesOf(column).size();
  EXPECT_EQ(listed, day.Moved);
  EXPECT_EQ(TitlesOf(day.Lines).size() + day.Moved + day.Lost, 400U);
  EXPECT_LE(fit.FootColumns.size(), 7U);
  EXPECT_EQ(fit.FootColumns.back().back().Text, LeftOutText(day.Lost));
}

TEST(PdfDayEventsTest, TheWritersFontAndCodePageAreKept) {
  TPrintPDF writer(nullptr);
  writer.Font().Face = 1;
  writer.Font().Size = 16;
  writer.SetCodePage(1251);
  writer.BeginDoc();
  DrawEventLines(writer, {{"09:00", "Dentist", 22}, {"", "Праздник", 0}, {"", "+3", 0}}, {24, 129, 6, 7});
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
