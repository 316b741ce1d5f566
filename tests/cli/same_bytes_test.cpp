// The tool writes exactly the file the window writes for the same choices:
// for each request the tool's file is compared with the one made in this
// process by WriteCalendarFile, the path the window's "Create and view"
// takes, with the request written out by hand.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "calendar/engine/calendar_file.h"
#include "calendar/engine/names.h"
#include "platform/regional_names.h"
#include "platform/window_font.h"
#include "platform/screen.h"
#include "tests/cli/cli_fixture.h"

namespace {

struct SameBytesCase {
  const char* Label;
  std::vector<std::string> Arguments;  // --output is added
  CalendarRequest Expected;            // Month, Year, WeekStart, ColorWeekends, LocalizedNames, MakePDF
  std::string WeekendColor = "c0c0c0";
  bool French = false;  // the tool runs with LC_ALL=fr_FR.UTF-8
  int Dpi = 96;
};

class SameBytesTest : public CliTest {
 protected:
  // The window's way: names refilled from the regional ones, the title in
  // the window's font, the weekend tile, the shared file path.
  std::string WindowFile(const SameBytesCase& Case) {
    const RegionalNames Saved = GetRegionalNames();
    if (Case.French) {
      const testing_support::ScopedEnv French("LC_ALL", "fr_FR.UTF-8");
      SetRegionalNames(ReadSystemRegionalNames());
    }
    SetScreenResolutionSource([Dpi = Case.Dpi] { return ScreenResolution{Dpi, Dpi}; });
    const std::string Folder = Window.Path() + "/";
    TBitmap Tile = MakeWeekendTile();
    const CalendarLook Look{Case.WeekendColor, TextWidthInWindowFont, &Tile, nullptr, {}};
    const bool Localized = Case.Expected.LocalizedNames;
    const std::string Path =
        WriteCalendarFile(Case.Expected, FillCalendarNames(Localized, GetRegionalNames()), Look, Folder);
    SetRegionalNames(Saved);
    SetScreenResolutionSource({});
    return testing_support::ReadFile(Path);
  }

  testing_support::TempFolder Window;
  // The writer's temporary tile files go to the current directory.
  testing_support::ScopedCurrentDir InWindowFolder{Window.Path()};
};

TEST_F(SameBytesTest, TheToolsFileIsTheWindowsFile) {
  const SameBytesCase Cases[] = {
      {"HTML, Monday first, plain", {"--month", "9", "--year", "2024", "--week-start", "monday", "--english"},
       {8, 2024, 0, false, false, false}},
      {"HTML, Sunday first, weekends in the default colour",
       {"--month=2", "--year=2000", "--week-start=sunday", "--weekends"},
       {1, 2000, 1, true, false, false}},
      {"HTML, a picked colour in lower case", {"--month", "12", "--year", "2100", "--color", "1a2b3c"},
       {11, 2100, 1, true, false, false}, "1A2B3C"},
      {"HTML, French names", {"--month", "8", "--year", "1900", "--localized", "--weekends"},
       {7, 1900, 1, true, true, false}, "c0c0c0", true},
      {"HTML, today's month and year", {}, {8, 2024, 1, false, false, false}},
      {"PDF, Monday first, weekend tiles", {"--pdf", "--month", "9", "--year", "2024", "--week-start", "monday",
                                            "--weekends"},
       {8, 2024, 0, true, false, true}},
      {"PDF, Sunday first, plain", {"--pdf", "--month", "2", "--year", "2024"}, {1, 2024, 1, false, false, true}},
      {"PDF, French names, the colour ignored by the PDF",
       {"--pdf", "--month", "2", "--year", "2024", "--localized", "--color", "FF0000"},
       {1, 2024, 1, true, true, true}, "FF0000", true},
      {"PDF, tiles sized for 192 pixels per inch", {"--pdf", "--month", "6", "--year", "2025", "--weekends",
                                                    "--dpi", "192"},
       {5, 2025, 1, true, false, true}, "c0c0c0", false, 192},
  };
  for (const SameBytesCase& Case : Cases) {
    SCOPED_TRACE(Case.Label);
    std::vector<std::string> Arguments = Case.Arguments;
    Arguments.insert(Arguments.end(), {"--output", Output()});
    CliEnvironment Environment;
    if (Case.French) Environment.Set.emplace_back("LC_ALL", "fr_FR.UTF-8");

    const CliRun Tool = Run(Arguments, Environment);

    ASSERT_EQ(Tool.Status, 0) << Tool.Err;
    const std::string Path = Output() + "/" + CalendarFileName(Case.Expected);
    EXPECT_EQ(Tool.Out, Path + "\n");
    EXPECT_EQ(Tool.Err, "");
    const std::string Bytes = testing_support::ReadFile(Path);
    EXPECT_FALSE(Bytes.empty());
    EXPECT_TRUE(Bytes == WindowFile(Case)) << "the tool's file differs from the window's";
    // Only the output folder is left in the folder the tool ran in: no
    // temporary tile file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Work.Path()), {}), 1);
  }
}

// The documented examples, written by hand, come out of the tool as they are.
TEST_F(SameBytesTest, TheDocumentedSeptember2024ExamplesComeOutByteForByte) {
  struct GoldenCase {
    const char* Golden;
    std::vector<std::string> Arguments;
  } const Cases[] = {
      {"september_2024_monday_colored.html", {"--week-start", "monday", "--weekends"}},
      {"september_2024_sunday_plain.html", {"--week-start", "sunday"}},
  };
  for (const GoldenCase& Case : Cases) {
    SCOPED_TRACE(Case.Golden);
    std::vector<std::string> Arguments = Case.Arguments;
    Arguments.insert(Arguments.end(), {"--month", "9", "--year", "2024", "--english", "--output", Output()});
    const CliRun Tool = Run(Arguments);
    ASSERT_EQ(Tool.Status, 0) << Tool.Err;
    const std::string Golden = testing_support::ReadFile(std::string(DAYLOOM_ENGINE_GOLDEN_DIR "/") + Case.Golden);
    ASSERT_FALSE(Golden.empty());
    EXPECT_EQ(testing_support::ReadFile(Output() + "/calendar.html"), Golden);
  }
}

}  // namespace
