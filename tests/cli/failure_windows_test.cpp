// dayloom-cli.exe where it cannot write: each failure gives one line of
// error, status 1, and leaves no file behind and every earlier file whole.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/cli/cli_process.h"
#include "tests/support/test_support.h"

namespace {

using testing_support::Entries;
using testing_support::FileHeldOpen;
using testing_support::ReadFile;
using testing_support::TempFolder;
using testing_support::WriteFile;

constexpr char FixedTime[] = "20240915103000";

class CliFailureTest : public ::testing::Test {
 protected:
  CliRun Run(const std::vector<std::string>& Arguments, const std::string& In) const {
    std::vector<std::string> all = {"--english", "--week-start", "sunday"};
    all.insert(all.end(), Arguments.begin(), Arguments.end());
    return RunCli(all, In, {{{"DAYLOOM_FIXED_TIME", FixedTime}}, {}});
  }

  testing_support::TempHome Home;
  TempFolder Work;
};

TEST_F(CliFailureTest, APlainFileInTheWayOfTheOutputFolder) {
  const std::string blocker = Work.File("blocker");
  WriteFile(blocker, "mine");
  const CliRun run = Run({"--output", blocker + "\\sub"}, Work.Path());
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Err, "dayloom-cli: Cannot create file " + blocker + "\\sub\\calendar.html\r\n");
  EXPECT_EQ(run.Out, "");
  EXPECT_EQ(ReadFile(blocker), "mine");
  EXPECT_EQ(Entries(Work.Path()), std::vector<std::string>{"blocker"});
}

// A viewer holds the earlier calendar open, letting others read it only:
// it can be neither replaced nor deleted.
TEST_F(CliFailureTest, AnEarlierCalendarHeldOpenStaysWhole) {
  for (const char* document : {"calendar.html", "calendar.pdf"}) {
    SCOPED_TRACE(document);
    const TempFolder output;
    const std::string earlier = output.File(document);
    WriteFile(earlier, "the earlier calendar");
    {
      const FileHeldOpen viewer(earlier);
      std::vector<std::string> arguments = {"--output", output.Path()};
      if (std::string(document) == "calendar.pdf") arguments.push_back("--pdf");
      const CliRun run = Run(arguments, Work.Path());
      EXPECT_EQ(run.Status, 1);
      EXPECT_EQ(run.Err, "dayloom-cli: Cannot create file " + earlier + "\r\n");
      EXPECT_EQ(run.Out, "");
    }
    EXPECT_EQ(ReadFile(earlier), "the earlier calendar");
    EXPECT_EQ(Entries(output.Path()), std::vector<std::string>{document});  // no temporary file left
  }
}

// The first weekend tile's temporary file cannot be made where a folder
// of its name stands: the PDF is not written, and no tile file is left.
TEST_F(CliFailureTest, ATileFileThatIsAFolderStopsThePdfCleanly) {
  const std::string tiles = Work.File("tiles");
  std::filesystem::create_directories(tiles + "\\~tmpim1");
  const std::string output = Work.File("out");
  const CliRun run = Run({"--pdf", "--weekends", "--output", output}, tiles);
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Err, "dayloom-cli: Cannot create file ~tmpim1\r\n");
  EXPECT_EQ(Entries(tiles), std::vector<std::string>{"~tmpim1"});
  EXPECT_TRUE(std::filesystem::is_empty(tiles + "\\~tmpim1"));
  EXPECT_EQ(Entries(output), std::vector<std::string>{});
}

}  // namespace
