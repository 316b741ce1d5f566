// A command line the tool cannot follow ends it with status 2 before
// anything is touched: the message names the option and what it accepts,
// a pointer to --help follows, and no calendar, folder or settings file
// is written.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/cli_fixture.h"
#include "tests/settings/settings_file.h"

namespace {

// One command line and what its error message must hold. The texts in Told are looked for one by
// one, anywhere in the message and in any order, so a row fixes the option, the refused value and
// the accepted range but not the wording between them.
struct UsageErrorCase {
  std::vector<std::string> Arguments;  // --output is added in front
  std::vector<std::string> Told;       // texts the message must hold
};

using UsageErrorTest = CliTest;

// All rows run in one fixture and share one output path and one settings location, so the
// existence checks after each run also cover the runs before it.
TEST_F(UsageErrorTest, EveryWrongCommandLineGivesStatusTwoAndWritesNothing) {
  const UsageErrorCase Cases[] = {
      {{"--month", "0"}, {"--month", "'0'", "1 to 12"}},
      {{"--month=13"}, {"--month", "'13'", "1 to 12"}},
      {{"--month", "x"}, {"--month", "'x'", "1 to 12"}},
      {{"--year", "1899"}, {"--year", "1900 to 2100"}},
      {{"--year=2101"}, {"--year", "1900 to 2100"}},
      {{"--year", "20x4"}, {"--year", "'20x4'", "1900 to 2100"}},
      {{"--week-start", "friday"}, {"--week-start", "'friday'", "monday or sunday"}},
      {{"--color", "c0c0c"}, {"--color", "'c0c0c'", "six hexadecimal digits"}},
      {{"--color=c0c0cg"}, {"--color", "six hexadecimal digits"}},
      {{"--color", "#c0c0c0"}, {"--color", "six hexadecimal digits"}},
      {{"--dpi", "23"}, {"--dpi", "'23'", "24 to 1200"}},
      {{"--dpi=1201"}, {"--dpi", "24 to 1200"}},
      {{"--dpi=10000"}, {"--dpi", "24 to 1200"}},
      // Numbers are decimal digits only: no prefix, sign or blank.
      {{"--months", "$C"}, {"--months", "'$C'", "1 to 12"}},
      {{"--months", "0xC"}, {"--months", "'0xC'"}},
      {{"--months", "x3"}, {"--months", "'x3'"}},
      {{"--months", " 3"}, {"--months", "' 3'"}},
      {{"--months", "3 "}, {"--months", "'3 '"}},
      {{"--months", "+3"}, {"--months", "'+3'"}},
      {{"--months", "-3"}, {"--months", "'-3'"}},
      {{"--month", "+9"}, {"--month", "'+9'"}},
      {{"--year", "$7E8"}, {"--year", "'$7E8'"}},
      {{"--dpi", "0x60"}, {"--dpi", "'0x60'"}},
      {{"--year", "99999999999999999999"}, {"--year", "1900 to 2100"}},
      {{"--pdf", "--frobnicate"}, {"unknown option '--frobnicate'"}},
      {{"-m", "9"}, {"unknown option '-m'"}},
      {{"september"}, {"unexpected argument 'september'"}},
      {{"--", "--pdf"}, {"unexpected argument '--pdf'"}},
      {{"--month"}, {"--month", "needs a value", "1 to 12"}},
      {{"--pdf", "--week-start"}, {"--week-start", "needs a value", "monday or sunday"}},
      {{"--output="}, {"--output", "a folder"}},
      {{"--pdf=yes"}, {"--pdf", "takes no value"}},
      {{"--paper", "b5"}, {"--paper", "'b5'", "letter, a4 or auto"}},
      {{"--weekend", "funday"}, {"--weekend", "'funday'", "day names", "1 (Monday) to 7 (Sunday)"}},
      {{"--weekend", "fri,"}, {"--weekend", "'fri,'"}},
      {{"--weekend", "fri,,sat"}, {"--weekend", "'fri,,sat'"}},
      {{"--weekend="}, {"--weekend", "''"}},
      {{"--weekend", "8"}, {"--weekend", "'8'"}},
      {{"--weekend", "0"}, {"--weekend", "'0'"}},
      {{"--weekend", "fr"}, {"--weekend", "'fr'"}},
      {{"--week-numbers=yes"}, {"--week-numbers", "takes no value"}},
      {{"--months", "0"}, {"--months", "'0'", "1 to 12"}},
      {{"--months", "13"}, {"--months", "'13'", "1 to 12"}},
      {{"--months=x"}, {"--months", "'x'", "1 to 12"}},
      // Known only once the first month is: December 2100 is the last.
      {{"--month", "12", "--year", "2100", "--months", "2"}, {"--months", "'2'", "December 2100"}},
      {{"--months", "5", "--year", "2100"}, {"--months", "'5'", "December 2100"}},  // today's month: September
  };
  for (const UsageErrorCase& Case : Cases) {
    // The output folder goes in front so that the row's own arguments end the command line. The
    // row with a bare --month then really has nothing after it to take as a value, and the row
    // with -- cannot turn --output into a plain argument.
    std::vector<std::string> Arguments{"--output", Output()};
    Arguments.insert(Arguments.end(), Case.Arguments.begin(), Case.Arguments.end());
    SCOPED_TRACE(testing::PrintToString(Case.Arguments));

    const CliRun Tool = Run(Arguments);

    EXPECT_EQ(Tool.Status, 2);
    EXPECT_EQ(Tool.Out, "");
    // A search by rfind from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(Tool.Err.rfind("dayloom-cli: ", 0), 0u) << Tool.Err;
    for (const std::string& Text : Case.Told) EXPECT_NE(Tool.Err.find(Text), std::string::npos) << Tool.Err;
    EXPECT_NE(Tool.Err.find("Try 'dayloom-cli --help' for more information.\n"), std::string::npos) << Tool.Err;
    // The folder itself must be absent, not just empty. This includes the rows whose values are
    // each in range but do not fit together: five months from September 2100 would end in January
    // 2101, past the last month allowed.
    EXPECT_FALSE(testing_support::FileExists(Output()));
    EXPECT_FALSE(testing_support::FileExists(SettingsFile(Home)));
  }
}

// Both options end the run with status 0 and make no calendar, even when another option names an
// output folder or a month.
TEST_F(UsageErrorTest, HelpAndVersionPrintAndWriteNothing) {
  const CliRun Version = Run({"--version", "--output", Output()});
  EXPECT_EQ(Version.Status, 0);
  EXPECT_EQ(Version.Out, "dayloom-cli (Dayloom) 3.1\n");

  // The table above has --month=13 refused with status 2. Here it follows --help and brings
  // neither an error nor a message, so help wins over a bad value after it.
  const CliRun Help = Run({"--help", "--month", "13"});
  EXPECT_EQ(Help.Status, 0);
  EXPECT_EQ(Help.Out.rfind("Usage: dayloom-cli [OPTION]...\n", 0), 0u) << Help.Out;
  EXPECT_EQ(Help.Err, "");

  EXPECT_FALSE(testing_support::FileExists(Output()));
  EXPECT_FALSE(testing_support::FileExists(SettingsFile(Home)));
}

}  // namespace
