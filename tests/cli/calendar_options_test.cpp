// The options only the tool has (--paper, --week-numbers, --weekend,
// --months) reach the calendar: for each command line the tool's file is
// the one WriteCalendarFile makes in this process with the options written
// out by hand, and --paper auto reads the locale's paper.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "calendar/engine/calendar_file.h"
#include "platform/window_font.h"
#include "tests/cli/cli_fixture.h"

namespace {

constexpr WeekdaySet FridayAndSaturday{0b1100000};

struct OptionsCase {
  const char* Label;
  std::vector<std::string> Arguments;  // --output is added
  CalendarRequest Request;             // Month, Year, WeekStart, ColorWeekends, LocalizedNames, MakePDF
  CalendarOptions Options;
  CliEnvironment Environment = {};
};

class ToolOptionsTest : public CliTest {
 protected:
  // The file the window's path makes with English names, at 96 pixels per inch.
  std::string WindowPathFile(const OptionsCase& Case) {
    TBitmap Tile = MakeWeekendTile();
    const CalendarLook Look{"c0c0c0", TextWidthInWindowFont, &Tile, nullptr, {}};
    return testing_support::ReadFile(
        WriteCalendarFile(Case.Request, EnglishNames(), Look, Window.Path() + "/", Case.Options));
  }

  // A locale whose only category is LC_PAPER, with Letter paper, in
  // LocaleFolder/letter_paper: the installed locales all have A4. With
  // LOCPATH set, glibc's newlocale (which Qt and the C++ library call)
  // leaks its search path; LeakSanitizer is told so in lsan.supp, which
  // takes the place of the suite's own file and so repeats its fontconfig
  // line.
  void MakeLetterLocale() const {
    testing_support::WriteFile(LocaleFolder.File("lsan.supp"), "leak:__argz_add_sep\nleak:libfontconfig.so\n");
    testing_support::WriteFile(LocaleFolder.File("letter.src"), "LC_PAPER\nheight 279\nwidth 216\nEND LC_PAPER\n");
    // localedef warns of the missing categories and says so in its status.
    std::system(("localedef -c -i '" + LocaleFolder.File("letter.src") + "' -f ANSI_X3.4-1968 '" +
                 LocaleFolder.File("letter_paper") + "' >/dev/null 2>&1")
                    .c_str());
    ASSERT_TRUE(testing_support::FileExists(LocaleFolder.File("letter_paper/LC_PAPER")));
  }

  testing_support::TempFolder Window;
  testing_support::TempFolder LocaleFolder;
  // The writer's temporary tile files go to the current directory.
  testing_support::ScopedCurrentDir InWindowFolder{Window.Path()};
};

TEST_F(ToolOptionsTest, TheToolsFileIsTheWindowPathsFileWithTheOptions) {
  MakeLetterLocale();
  const OptionsCase Cases[] = {
      {"the year 2027 on A4 with week numbers, as one PDF",
       {"--pdf", "--paper", "a4", "--week-numbers", "--year", "2027", "--month", "1", "--months", "12"},
       {0, 2027, 1, false, false, true},
       {.Paper = A4Landscape, .WeekNumbers = true, .Months = 12}},
      {"HTML from Monday: Friday and Saturday, week numbers, three months over the year's end",
       {"--weekend", "fri,sat", "--week-start", "monday", "--month", "11", "--year", "2026", "--months=3",
        "--week-numbers"},
       {10, 2026, 0, true, false, false},
       {.WeekNumbers = true, .WeekendDays = FridayAndSaturday, .Months = 3}},
      {"PDF from Sunday, the weekend as ISO day numbers", {"--pdf", "--weekend=5,6", "--month", "9", "--year", "2024"},
       {8, 2024, 1, true, false, true},
       {.WeekendDays = FridayAndSaturday}},
      {"the last twelve months there are", {"--month", "1", "--year", "2100", "--months", "12"},
       {0, 2100, 1, false, false, false},
       {.Months = 12}},
      {"--paper letter is the plain page", {"--pdf", "--paper", "letter", "--weekends"},
       {8, 2024, 1, true, false, true},
       {}},
      {"--paper auto in a German locale gives A4", {"--pdf", "--paper", "auto"},
       {8, 2024, 1, false, false, true},
       {.Paper = A4Landscape},
       {{{"LC_ALL", "de_DE.UTF-8"}}, {}}},
      {"--paper auto with Letter paper in LC_PAPER", {"--pdf", "--paper=auto"},
       {8, 2024, 1, false, false, true},
       {.Paper = LetterLandscape},
       {{{"LOCPATH", LocaleFolder.Path()},
         {"LC_PAPER", "letter_paper"},
         {"LSAN_OPTIONS", "suppressions=" + LocaleFolder.File("lsan.supp") + ":print_suppressions=0"}},
        {"LC_ALL"}}},
      {"--paper auto in a locale that is not installed gives Letter", {"--pdf", "--paper", "auto"},
       {8, 2024, 1, false, false, true},
       {.Paper = LetterLandscape},
       {{{"LC_ALL", "xx_XX.UTF-8"}}, {}}},
  };
  for (const OptionsCase& Case : Cases) {
    SCOPED_TRACE(Case.Label);
    std::vector<std::string> Arguments = Case.Arguments;
    Arguments.insert(Arguments.end(), {"--output", Output()});

    const CliRun Tool = Run(Arguments, Case.Environment);

    ASSERT_EQ(Tool.Status, 0) << Tool.Err;
    EXPECT_EQ(Tool.Err, "");
    const std::string Bytes = testing_support::ReadFile(Output() + "/" + CalendarFileName(Case.Request));
    EXPECT_FALSE(Bytes.empty());
    EXPECT_TRUE(Bytes == WindowPathFile(Case)) << "the tool's file differs from the window path's";
  }
}

// The example of the help and the manual page, as a reader sees it.
TEST_F(ToolOptionsTest, TheYearOnA4IsTwelveA4Pages) {
  const CliRun Tool = Run({"--pdf", "--paper", "a4", "--week-numbers", "--year", "2027", "--month", "1", "--months",
                           "12", "--output", Output()});
  ASSERT_EQ(Tool.Status, 0) << Tool.Err;
  const std::string Info = Work.File("pdfinfo.txt");
  ASSERT_EQ(std::system(("pdfinfo '" + Output() + "/calendar.pdf' >'" + Info + "' 2>&1").c_str()), 0);
  EXPECT_NE(testing_support::ReadFile(Info).find("Pages:           12\n"), std::string::npos)
      << testing_support::ReadFile(Info);
  EXPECT_NE(testing_support::ReadFile(Info).find("Page size:       842 x 595 pts"), std::string::npos);
}

}  // namespace
