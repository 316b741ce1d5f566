// Reading the command line: both GNU forms of a value, the last of a
// repeated option, --color's upper-case digits, and --help and --version
// ending the reading. The usage errors are shown on the built program, in
// usage_error_test.cpp, where their exit status and output count too.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/cli/command_line.h"

namespace {

struct ParseCase {
  const char* Label;
  std::vector<std::string> Arguments;
  CliOptions Expected;
};

CliOptions With(void (*Set)(CliOptions&)) {
  CliOptions Options;
  Set(Options);
  return Options;
}

TEST(CommandLineTest, ReadsEachOptionInBothForms) {
  const ParseCase Cases[] = {
      {"nothing given", {}, {}},
      {"--month N", {"--month", "9"}, With([](CliOptions& O) { O.Month = 9; })},
      {"--month=N", {"--month=12"}, With([](CliOptions& O) { O.Month = 12; })},
      {"lowest month", {"--month=1"}, With([](CliOptions& O) { O.Month = 1; })},
      {"--year edges", {"--year", "1900"}, With([](CliOptions& O) { O.Year = 1900; })},
      {"--year=2100", {"--year=2100"}, With([](CliOptions& O) { O.Year = 2100; })},
      {"monday", {"--week-start", "monday"}, With([](CliOptions& O) { O.WeekStart = 0; })},
      {"Sunday in any case", {"--week-start=Sunday"}, With([](CliOptions& O) { O.WeekStart = 1; })},
      {"--weekends", {"--weekends"}, With([](CliOptions& O) { O.ColorWeekends = true; })},
      {"--color is upper-cased and colours the weekends",
       {"--color", "00ff80"},
       With([](CliOptions& O) {
         O.WeekendColor = "00FF80";
         O.ColorWeekends = true;
       })},
      {"--color keeps the order red, green, blue",
       {"--color=1a2B3c"},
       With([](CliOptions& O) {
         O.WeekendColor = "1A2B3C";
         O.ColorWeekends = true;
       })},
      {"--localized", {"--localized"}, With([](CliOptions& O) { O.Localized = true; })},
      {"the later of --localized and --english", {"--localized", "--english"},
       With([](CliOptions& O) { O.Localized = false; })},
      {"the later of --english and --localized", {"--english", "--localized"},
       With([](CliOptions& O) { O.Localized = true; })},
      {"the later of two months", {"--month", "3", "--month=4"}, With([](CliOptions& O) { O.Month = 4; })},
      {"--pdf, --open", {"--pdf", "--open"},
       With([](CliOptions& O) {
         O.MakePDF = true;
         O.Open = true;
       })},
      {"--output with a space and a leading dash",
       {"--output", "-my calendars"},
       With([](CliOptions& O) { O.OutputFolder = "-my calendars"; })},
      {"--output=DIR", {"--output=out"}, With([](CliOptions& O) { O.OutputFolder = "out"; })},
      {"--dpi edges", {"--dpi", "24"}, With([](CliOptions& O) { O.Dpi = 24; })},
      {"--dpi=1200", {"--dpi=1200"}, With([](CliOptions& O) { O.Dpi = 1200; })},
      {"leading zeros are still decimal digits", {"--month", "09"}, With([](CliOptions& O) { O.Month = 9; })},
      {"-- ends the options", {"--pdf", "--"}, With([](CliOptions& O) { O.MakePDF = true; })},
      {"--paper a4", {"--paper", "a4"}, With([](CliOptions& O) { O.Paper = PaperChoice::A4; })},
      {"--paper=AUTO in any case", {"--paper=AUTO"}, With([](CliOptions& O) { O.Paper = PaperChoice::Auto; })},
      {"the later of two papers", {"--paper", "a4", "--paper", "Letter"},
       With([](CliOptions& O) { O.Paper = PaperChoice::Letter; })},
      {"--week-numbers", {"--week-numbers"}, With([](CliOptions& O) { O.WeekNumbers = true; })},
      {"--weekend short names colour the weekends", {"--weekend", "fri,sat"},
       With([](CliOptions& O) {
         O.WeekendDays = WeekdaySet{0b1100000};
         O.ColorWeekends = true;
       })},
      {"--weekend full names in any case, and ISO numbers", {"--weekend=SUNDAY,Mon,3,7"},
       With([](CliOptions& O) {
         O.WeekendDays = WeekdaySet{0b0001011};  // Sunday, Monday, Wednesday
         O.ColorWeekends = true;
       })},
      {"--weekend numbers 5 and 6 are Friday and Saturday", {"--weekend", "6,5,6"},
       With([](CliOptions& O) {
         O.WeekendDays = WeekdaySet{0b1100000};
         O.ColorWeekends = true;
       })},
      {"--months edges", {"--months", "1"}, With([](CliOptions&) {})},
      {"--months=12", {"--months=12"}, With([](CliOptions& O) { O.Months = 12; })},
  };
  for (const ParseCase& Case : Cases) {
    SCOPED_TRACE(Case.Label);
    const CommandLine Line = ParseCommandLine(Case.Arguments);
    EXPECT_EQ(Line.Action, CliAction::MakeCalendar);
    EXPECT_TRUE(Line.Options == Case.Expected);
  }
}

TEST(CommandLineTest, HelpAndVersionEndTheReadingWhereTheyStand) {
  EXPECT_EQ(ParseCommandLine({"--help", "--month", "13"}).Action, CliAction::ShowHelp);
  EXPECT_EQ(ParseCommandLine({"--pdf", "-h", "--bogus"}).Action, CliAction::ShowHelp);
  EXPECT_EQ(ParseCommandLine({"--pdf", "--version", "--bogus"}).Action, CliAction::ShowVersion);
  // An error before them still counts.
  EXPECT_THROW(ParseCommandLine({"--month", "13", "--help"}), EUsageError);
}

TEST(CommandLineTest, TheVersionIsTheProgramsVersion) {
  EXPECT_EQ(VersionText(), "dayloom-cli (Dayloom) 3.1");
}

TEST(CommandLineTest, HelpNamesEveryOptionWithItsRange) {
  const std::string Usage = UsageText();
  for (const char* Text : {"--month N", "1 to 12", "--year N", "1900 to 2100", "--week-start", "monday or sunday",
                           "--weekends", "--color RRGGBB", "c0c0c0", "--localized", "--english", "--pdf",
                           "--output DIR", "--dpi N", "24 to 1200", "--open", "--help", "--version",
                           "--paper SIZE", "letter, a4, or", "LC_PAPER", "--week-numbers", "ISO 8601", "--weekend DAYS",
                           "1\n                         (Monday) to 7 (Sunday)", "--months N", "--saved-calendars",
                           "dayloom-cli --pdf --paper a4 --week-numbers \\\n      --year 2027 --month 1 --months 12\n"})
    EXPECT_NE(Usage.find(Text), std::string::npos) << Text;
}

}  // namespace
