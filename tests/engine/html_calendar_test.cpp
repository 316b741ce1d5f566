/*
 * Compares calendar documents built in memory, byte for byte, with golden files or with text put
 * together from other documents, then checks what saving one leaves on disk. Lines cuts a document
 * at its CR LFs so that tests can inspect or change single lines by index, and Join puts the text
 * back together. The indexes count from 0 and depend on the request: the weekend colour rule takes
 * index 9 and the charset declaration index 2, and each moves the lines below it down by one. The
 * saving tests share a fixture with a temporary folder.
 */
#include "calendar/engine/html_calendar.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "calendar/engine/RGB2HTML.h"
#include "platform/code_page.h"
#include "platform/errors.h"
#include "tests/engine/september_2024.h"
#include "tests/support/test_support.h"

namespace {

using testing_support::FileExists;
using testing_support::MessageOf;
using testing_support::ReadFile;
using testing_support::TempFolder;
using testing_support::WriteFile;

// An empty text counts as a missing file, so a wrong name is reported as such and not only as a
// difference. The failure does not stop the test, since a function that returns a value cannot use
// the fatal assertions.
std::string Golden(const std::string& Name) {
  const std::string text = ReadFile(std::string(DAYLOOM_ENGINE_GOLDEN_DIR) + "/" + Name);
  if (text.empty()) ADD_FAILURE() << "missing golden file " << Name;
  return text;
}

// The lines of a document, each without its CR LF. A line end that is not
// CR LF, or text after the last one, fails the test.
std::vector<std::string> Lines(const std::string& Document) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < Document.size()) {
    const std::size_t end = Document.find("\r\n", start);
    if (end == std::string::npos) {
      ADD_FAILURE() << "text after the last CR LF";
      break;
    }
    lines.push_back(Document.substr(start, end - start));
    // Steps over both characters of the CR LF, so an empty line in the document stays in the
    // result as an empty string.
    start = end + 2;
  }
  // The split above cuts only at the pair, so a lone CR or LF is still inside one of the lines and
  // shows up here.
  for (const std::string& line : lines)
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "a bare line break in: " << line;
  return lines;
}

// Undoes Lines for a document that ends in CR LF, which lets a test change single lines and still
// compare whole documents.
std::string Join(const std::vector<std::string>& Lines) {
  std::string text;
  for (const std::string& line : Lines) text += line + "\r\n";
  return text;
}

std::string EnglishCalendar(const CalendarRequest& Request) {
  return BuildHtmlCalendar(Request, EnglishNames(), DefaultWeekendColor);
}

TEST(HtmlCalendarTest, MondayStartWithColouredWeekendsMatchesTheGoldenFile) {
  const std::string document = EnglishCalendar(September2024(0, true));
  EXPECT_EQ(document, Golden("september_2024_monday_colored.html"));
  // Other tests address lines of this layout by index, so the total is fixed here as well as the
  // text.
  EXPECT_EQ(Lines(document).size(), 92u);
}

TEST(HtmlCalendarTest, WithoutColourOnlyTheWeekendRuleGoes) {
  std::vector<std::string> expected = Lines(Golden("september_2024_monday_colored.html"));
  // Fatal, because the next lines index and erase element 9, which must exist.
  ASSERT_EQ(expected.size(), 92u);
  // Makes sure the line about to go is the weekend rule; if the head changes, the test stops here
  // instead of erasing another line.
  ASSERT_EQ(expected[9].rfind("  td.weekend{", 0), 0u);
  expected.erase(expected.begin() + 9);

  const std::string document = EnglishCalendar(September2024(0, false));
  EXPECT_EQ(Lines(document).size(), 91u);
  EXPECT_EQ(document, Join(expected));
}

TEST(HtmlCalendarTest, SundayStartMatchesTheGoldenFile) {
  EXPECT_EQ(EnglishCalendar(September2024(1, false)), Golden("september_2024_sunday_plain.html"));
}

// Only 0 gives a Monday start. The values tried lie just above the two known ones, below zero and
// far outside, and each must give the same document as 1.
TEST(HtmlCalendarTest, AnyOtherWeekStartIsLaidOutAsSunday) {
  for (int weekStart : {2, -1, 99})
    EXPECT_EQ(EnglishCalendar(September2024(weekStart, true)), EnglishCalendar(September2024(1, true)))
        << "week start " << weekStart;
}

// Markup characters in names are not escaped, and the byte e9 stays a single byte. Day names are
// indexed from Sunday, so days[1] heads the first column of a Monday start and days[0] the last.
TEST(HtmlCalendarTest, PickedColourTitleAndNamesGoInAsTheyAre) {
  DayNameTable days = EnglishDayNames();
  MonthNameTable months = EnglishMonthNames();
  days[1] = "Mon & <b>Tue";
  days[0] = "\xe9t\xe9";
  months[0] = "Jan <&amp;> \"1\"";
  CalendarRequest request;
  request.Month = 0;
  request.Year = 1900;
  request.WeekStart = 0;
  request.ColorWeekends = true;

  const std::vector<std::string> lines = Lines(BuildHtmlCalendar(request, {days, months}, "FF0000"));
  ASSERT_EQ(lines.size(), 92u);
  EXPECT_EQ(lines[9],
            "  td.weekend{background: #FF0000; font-family: Verdana, Tahoma, Arial, Helvetica, sans-serif; "
            "font-size: 10pt; font-style: strong; color: #000000}");
  EXPECT_EQ(lines[15], "<strong><big><big><big>Jan <&amp;> \"1\" 1900</big></big></big></strong></td></tr>");
  EXPECT_EQ(lines[18], ">Mon & <b>Tue</strong><br></td>");
  // A weekday's head cell takes two lines and a weekend day's three, with the class on a line of
  // its own. From Monday's name at 18 the names follow at 20, 22, 24, 26 and 29, which puts
  // Sunday's at 32.
  EXPECT_EQ(lines[32], ">\xe9t\xe9</strong><br></td>");
  // January 1900 began on a Monday: day 1 in the first cell.
  EXPECT_EQ(lines[35], "<td width=\"14%\" id=\"box\"><strong>1</strong><br><br><br><br><br><br></td>");
}

// Names outside code page 1252 are written in UTF-8, which the head
// declares on a line of its own after "<head>"; names of plain ASCII, in
// whatever code page, leave the document as it was.
TEST(HtmlCalendarTest, NamesOutsideCodePage1252AreUtf8AndTheHeadSaysSo) {
  // The same two names twice: as bytes in the given code page, which go in, and as UTF-8, which
  // must come out. The Polish Sunday is plain ASCII, so that row shows that one name outside code
  // page 1252 is enough to switch the document.
  struct Case {
    const char* Language;
    int CodePage;
    const char* Sunday;   // in CodePage
    const char* January;  // in CodePage
    const char* SundayUtf8;
    const char* JanuaryUtf8;
  };
  const Case cases[] = {
      {"Polish in 1250", 1250, "niedziela", "Stycze\xf1", "niedziela", "Stycze\u0144"},
      {"Russian in 1251", 1251, "\xe2\xee\xf1\xea\xf0\xe5\xf1\xe5\xed\xfc\xe5", "\xdf\xed\xe2\xe0\xf0\xfc",
       "\u0432\u043e\u0441\u043a\u0440\u0435\u0441\u0435\u043d\u044c\u0435", "\u042f\u043d\u0432\u0430\u0440\u044c"},
      {"Georgian in UTF-8", Utf8CodePage, "\u10d9\u10d5\u10d8\u10e0\u10d0", "\u10d8\u10d0\u10dc\u10d5\u10d0\u10e0\u10d8",
       "\u10d9\u10d5\u10d8\u10e0\u10d0", "\u10d8\u10d0\u10dc\u10d5\u10d0\u10e0\u10d8"},
  };
  CalendarRequest request;
  request.Month = 0;
  request.Year = 1900;
  request.WeekStart = 0;
  // The comparison document has no charset line. Each case below must differ from it by that one
  // added line and the two replaced names.
  const std::vector<std::string> english = Lines(BuildHtmlCalendar(request, EnglishNames(), "c0c0c0"));
  for (const Case& c : cases) {
    DayNameTable days = EnglishDayNames();
    MonthNameTable months = EnglishMonthNames();
    days[0] = c.Sunday;
    months[0] = c.January;
    const std::vector<std::string> lines = Lines(BuildHtmlCalendar(request, {days, months, c.CodePage}, "c0c0c0"));
    ASSERT_EQ(lines.size(), english.size() + 1) << c.Language;
    EXPECT_EQ(lines[1], "<head>");
    EXPECT_EQ(lines[2], "<meta charset=\"utf-8\">") << c.Language;
    // The index is 15, as in the coloured document above: the charset line adds one above the
    // title and the absent weekend rule takes one away.
    EXPECT_EQ(lines[15], std::string("<strong><big><big><big>") + c.JanuaryUtf8 + " 1900</big></big></big></strong></td></tr>")
        << c.Language;
    EXPECT_EQ(lines[32], std::string(">") + c.SundayUtf8 + "</strong><br></td>") << c.Language;
    EXPECT_EQ(lines[18], english[17]) << "an English name stays as it is";
    // From here on the text has no replaced names, so it must equal the English document shifted
    // by one line.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 33, lines.end()),
              std::vector<std::string>(english.begin() + 32, english.end()));
  }
  // The code page alone must not bring in the charset line, not even when it is UTF-8 itself; what
  // counts is the characters in the names.
  for (const int codePage : {1250, 1251, 932, Utf8CodePage})
    EXPECT_EQ(Lines(BuildHtmlCalendar(request, {EnglishDayNames(), EnglishMonthNames(), codePage}, "c0c0c0")), english)
        << codePage;
}

// Months run from 0 to 11, so -1 and 12 are the nearest values on either side that must be
// refused.
TEST(HtmlCalendarTest, AMonthOutsideTheYearIsAConvertError) {
  CalendarRequest request = September2024(0, true);
  for (int month : {-1, 12}) {
    request.Month = month;
    EXPECT_THROW(EnglishCalendar(request), EConvertError) << "month " << month;
  }
}

// Which columns carry the weekend class, row by row (the weekday row
// first): "x" for a cell that has it, "." for one that has not.
std::vector<std::string> WeekendPattern(const std::vector<std::string>& Lines) {
  std::vector<std::string> rows;
  for (std::size_t at = 0; at < Lines.size(); ++at) {
    const std::string& line = Lines[at];
    // Only a line that is exactly this tag starts a row. The cell checks below add to the last
    // row, so they need such a line before the first cell.
    if (line == "<tr>") rows.emplace_back();
    // A head cell has its class on the next line, while a day cell has it on the same line, hence
    // the two different tests.
    if (line == "<td id=\"box_head\"") rows.back() += Lines[at + 1] == " class=\"weekend\"" ? 'x' : '.';
    if (line.rfind("<td width=", 0) == 0) rows.back() += line.find("class=\"weekend\"") != std::string::npos ? 'x' : '.';
  }
  return rows;
}

TEST(HtmlCalendarTest, AnyWeekendDaysTakeTheWeekendClassInEveryRow) {
  CalendarOptions options;
  // Bit 0 is Sunday, so bits 5 and 6 are Friday and Saturday. With a Monday start they fall in
  // columns 4 and 5 counting from 0, and with a Sunday start in columns 5 and 6.
  options.WeekendDays = WeekdaySet{0b1100000};  // Friday and Saturday
  struct Case {
    int WeekStart;
    const char* Columns;
  } const cases[] = {{0, "....xx."}, {1, ".....xx"}};
  for (const Case& c : cases) {
    SCOPED_TRACE("week start " + std::to_string(c.WeekStart));
    const std::string document = BuildHtmlCalendar(September2024(c.WeekStart, true), EnglishNames(), "c0c0c0", options);
    // Seven rows: the weekday row and six week rows. The grid has six of them even when the last
    // holds no days, and its empty cells carry the class too.
    EXPECT_EQ(WeekendPattern(Lines(document)), std::vector<std::string>(7, c.Columns));
  }
}

// The documented September 2024 examples with each labelled row's Monday
// cell changed, and nothing else.
TEST(HtmlCalendarTest, WeekNumbersEndTheMondayCellOfEachRowWithDays) {
  CalendarOptions options;
  options.WeekNumbers = true;
  // Where one label goes. Week rows are nine lines apart, seven cells and the two row tags, so
  // Monday's cells are at 35, 44, 53 and so on. Both documents start at 35: the Sunday one has
  // Monday a column later but lacks the colour rule.
  struct Label {
    std::size_t Line;  // counting from 0
    std::string Day;
    std::string Week;
  };
  struct Case {
    const char* Golden;
    CalendarRequest Request;
    std::vector<Label> Labels;
  } const cases[] = {
      // Column 1; the first row holds only Sunday 1 September, of week 35.
      {"september_2024_monday_colored.html", September2024(0, true),
       {{35, "", "W35"}, {44, "2", "W36"}, {53, "9", "W37"}, {62, "16", "W38"}, {71, "23", "W39"}, {80, "30", "W40"}}},
      // Column 2; Sunday 1 September's row is Monday 2 September's, and the
      // empty sixth row has no label.
      {"september_2024_sunday_plain.html", September2024(1, false),
       {{35, "2", "W36"}, {44, "9", "W37"}, {53, "16", "W38"}, {62, "23", "W39"}, {71, "30", "W40"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Golden);
    std::vector<std::string> expected = Lines(Golden(c.Golden));
    for (const Label& label : c.Labels) {
      // Checks the untouched cell first, so a wrong index or day in the table is reported before
      // the line is replaced.
      ASSERT_EQ(expected[label.Line], "<td width=\"14%\" id=\"box\"><strong>" + label.Day +
                                          "</strong><br><br><br><br><br><br></td>");
      // The label goes between the fifth and the sixth break, so the cell keeps its six breaks.
      expected[label.Line] = "<td width=\"14%\" id=\"box\"><strong>" + label.Day + "</strong><br><br><br><br><br>" +
                             label.Week + "<br></td>";
    }
    EXPECT_EQ(BuildHtmlCalendar(c.Request, EnglishNames(), DefaultWeekendColor, options), Join(expected));
  }
}

// Each month's table is the table of its own one-month document; the
// tables follow one another under the one head, a page break between two.
TEST(HtmlCalendarTest, SeveralMonthsAreTheirTablesInOrder) {
  struct Case {
    const char* Name;
    CalendarRequest First;
    CalendarOptions Options;
    std::vector<std::string> Titles;  // the first, second and last
  } const cases[] = {
      {"the year 2027", [] {
         CalendarRequest january = September2024(1, false);
         january.Month = 0;
         january.Year = 2027;
         return january;
       }(),
       CalendarOptions{.Months = 12},
       {"January 2027", "February 2027", "December 2027"}},
      {"November 2026 to January 2027, with the other options", [] {
         CalendarRequest november = September2024(0, true);
         november.Month = 10;
         november.Year = 2026;
         return november;
       }(),
       CalendarOptions{.WeekNumbers = true, .WeekendDays = WeekdaySet{0b1100000}, .Months = 3},
       {"November 2026", "December 2026", "January 2027"}},
  };
  const std::string tableStart = "<table ";
  const std::string tableEnd = "</table><br>\r\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Keeps the week numbers and weekend days of the case, so the single documents differ from the
    // long one in the number of months only.
    CalendarOptions oneMonth = c.Options;
    oneMonth.Months = 1;
    const std::string first = BuildHtmlCalendar(c.First, EnglishNames(), "c0c0c0", oneMonth);
    // Everything before the first table is the shared head, which must appear once however many
    // months follow.
    std::string expected = first.substr(0, first.find(tableStart));
    for (int offset = 0; offset < c.Options.Months; ++offset) {
      CalendarRequest month = c.First;
      // Carries into the next year: November is 10, so offset 2 gives 12, which becomes month 0,
      // and 2026 + 12 / 12 gives 2027.
      month.Month = (c.First.Month + offset) % 12;
      month.Year = c.First.Year + (c.First.Month + offset) / 12;
      const std::string single = BuildHtmlCalendar(month, EnglishNames(), "c0c0c0", oneMonth);
      const std::size_t start = single.find(tableStart);
      const std::size_t end = single.find(tableEnd) + tableEnd.size();
      // Put before each table but the first, so there is no break ahead of the first month or
      // after the last.
      if (offset > 0) expected += "<div style=\"page-break-before: always\"></div>\r\n";
      expected += single.substr(start, end - start);
    }
    expected += "</body>\r\n</html>\r\n";

    const std::string document = BuildHtmlCalendar(c.First, EnglishNames(), "c0c0c0", c.Options);
    EXPECT_EQ(document, expected);
    // Counts the tables in the document itself, because the expected text above is made by the
    // same builder and would share a mistake in it.
    int tables = 0;
    for (std::size_t at = document.find(tableStart); at != std::string::npos; at = document.find(tableStart, at + 1))
      ++tables;
    EXPECT_EQ(tables, c.Options.Months);
    std::size_t at = 0;
    for (const std::string& title : c.Titles) {
      // Each search starts where the last title was found, so a title that is present but too
      // early counts as missing. Once one is not found, the later ones fail too.
      at = document.find("<big>" + title + "</big>", at);
      EXPECT_NE(at, std::string::npos) << title << " missing or out of order";
    }
  }
}

// Gives each test a new temporary folder and fills in the English day names and the default
// colour, so a test passes only the request, the month names and the folder.
class HtmlCalendarFileTest : public testing::Test {
 protected:
  std::string Write(const CalendarRequest& Request, const MonthNameTable& Months, const std::string& Folder) {
    return WriteHtmlCalendar(Request, {EnglishDayNames(), Months}, DefaultWeekendColor, Folder);
  }

  TempFolder FFolder;
  // Ends in a separator because the file name is added directly to the folder text. It is built
  // from FFolder, which must therefore stay declared before it.
  std::string FDocumentFolder = FFolder.Path() + testing_support::PathSeparator;
};

TEST_F(HtmlCalendarFileTest, SavesTheDocumentAsCalendarHtml) {
  const std::string path = Write(September2024(0, true), EnglishMonthNames(), FDocumentFolder);
  EXPECT_EQ(path, FDocumentFolder + "calendar.html");
  EXPECT_EQ(ReadFile(path), Golden("september_2024_monday_colored.html"));
  // A single entry means that saving leaves no helper file next to the calendar.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(FFolder.Path()), {}), 1);
}

TEST_F(HtmlCalendarFileTest, ASecondSaveLeavesNoTraceOfTheFirst) {
  MonthNameTable longNames = EnglishMonthNames();
  // Makes the first document thousands of bytes longer than the second. Were the old file written
  // over without being cut short, its end would remain after the new text.
  longNames[8] = std::string(5000, 'S');
  Write(September2024(0, true), longNames, FDocumentFolder);

  const std::string path = Write(September2024(1, false), EnglishMonthNames(), FDocumentFolder);
  EXPECT_EQ(ReadFile(path), Golden("september_2024_sunday_plain.html"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(FFolder.Path()), {}), 1);
}

// The folder part of the path names an ordinary file, so nothing can be created below it. The
// message must give the full path with calendar.html, and the file in the way must keep its
// content.
TEST_F(HtmlCalendarFileTest, AFileWhereTheFolderShouldBeIsCannotCreateFile) {
  const std::string notAFolder = FFolder.File("plain");
  WriteFile(notAFolder, "earlier");
  try {
    Write(September2024(0, true), EnglishMonthNames(), notAFolder + testing_support::PathSeparator);
    // Reached only if the save raised nothing. An exception of another type is not caught here and
    // fails the test as well.
    FAIL() << "no error";
  } catch (const EFCreateError& e) {
    EXPECT_EQ(std::string(e.what()),
              "Cannot create file " + notAFolder + testing_support::PathSeparator + "calendar.html");
  }
  EXPECT_EQ(ReadFile(notAFolder), "earlier");
}

#ifndef _WIN32
TEST_F(HtmlCalendarFileTest, AReadOnlyFolderKeepsTheEarlierCalendar) {
  const std::string earlier = FFolder.File("calendar.html");
  WriteFile(earlier, "earlier calendar");
  // The file stays writable for its owner; it is the folder's mode, set next, that forbids adding
  // or replacing entries.
  chmod(earlier.c_str(), 0644);
  chmod(FFolder.Path().c_str(), 0555);

  // Root is not bound by these modes, so the save is tried in a child without root. The child
  // hands back the message as text, and the checks are made in the parent.
  const std::string message = testing_support::InChildWithoutRoot([&] {
    return MessageOf<EFCreateError>([&] { Write(September2024(0, true), EnglishMonthNames(), FDocumentFolder); });
  });

  EXPECT_EQ(message, "Cannot create file " + earlier);
  EXPECT_EQ(ReadFile(earlier), "earlier calendar");
}
#endif

TEST_F(HtmlCalendarFileTest, ABadMonthWritesNothing) {
  CalendarRequest request = September2024(0, true);
  request.Month = 12;
  // The month has to be refused before the file is created, otherwise an empty or partial calendar
  // would be left in the folder.
  EXPECT_THROW(Write(request, EnglishMonthNames(), FDocumentFolder), EConvertError);
  EXPECT_FALSE(FileExists(FFolder.File("calendar.html")));
}

}  // namespace
