// Where the calendar goes: --output is made when missing and printed as a
// full path; a plain file in the way fails with status 1 and the file
// error; --open hands the written file to the desktop's opener.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/cli/cli_fixture.h"

namespace {

using OutputTest = CliTest;

TEST_F(OutputTest, AMissingFolderIsMadeAndTheFullPathPrinted) {
  struct FolderCase {
    std::string Given;     // relative to the folder the tool runs in
    std::string Expected;  // the folder written into, likewise
  } const Cases[] = {
      {"nested/deeper", "nested/deeper"},
      {"trailing/", "trailing"},
      {"./a/../b", "b"},
  };
  for (const FolderCase& Case : Cases) {
    SCOPED_TRACE(Case.Given);
    const CliRun Tool = Run({"--output", Case.Given, "--month", "1", "--year", "2024"});
    ASSERT_EQ(Tool.Status, 0) << Tool.Err;
    const std::string Path = Work.File(Case.Expected) + "/calendar.html";
    EXPECT_EQ(Tool.Out, Path + "\n");
    EXPECT_TRUE(testing_support::FileExists(Path));
  }
}

TEST_F(OutputTest, AnEarlierCalendarIsReplaced) {
  std::filesystem::create_directories(Output());
  testing_support::WriteFile(Output() + "/calendar.pdf", "an earlier calendar");
  const CliRun Tool = Run({"--pdf", "--output", Output()});
  ASSERT_EQ(Tool.Status, 0) << Tool.Err;
  EXPECT_EQ(testing_support::ReadFile(Output() + "/calendar.pdf").substr(0, 8), "%PDF-1.4");
}

TEST_F(OutputTest, APlainFileInTheWayFailsWithStatusOneAndTheFileError) {
  testing_support::WriteFile(Work.File("blocked"), "not a folder");
  struct BlockedCase {
    std::vector<std::string> Arguments;
    std::string Path;  // the file the tool could not create
  } const Cases[] = {
      {{"--output", Work.File("blocked")}, Work.File("blocked") + "/calendar.html"},
      {{"--pdf", "--weekends", "--output", "blocked"}, Work.File("blocked") + "/calendar.pdf"},
      {{"--output", "blocked/inner"}, Work.File("blocked") + "/inner/calendar.html"},
  };
  for (const BlockedCase& Case : Cases) {
    SCOPED_TRACE(Case.Path);
    const CliRun Tool = Run(Case.Arguments);
    EXPECT_EQ(Tool.Status, 1);
    EXPECT_EQ(Tool.Out, "");
    EXPECT_EQ(Tool.Err, "dayloom-cli: Cannot create file " + Case.Path + "\n");
    EXPECT_EQ(testing_support::ReadFile(Work.File("blocked")), "not a folder");
  }
}

TEST_F(OutputTest, OpenHandsTheWrittenFileToXdgOpen) {
  // An xdg-open of our own, first on the PATH, notes what it was asked to open.
  testing_support::TempFolder Bin;
  const std::string Record = Bin.File("opened");
  testing_support::WriteFile(Bin.File("xdg-open"),
                             "#!/bin/sh\nprintf '%s\\n' \"$1\" > \"$0.tmp\" && mv \"$0.tmp\" \"" + Record + "\"\n");
  ASSERT_EQ(chmod(Bin.File("xdg-open").c_str(), 0755), 0);
  const char* Path = std::getenv("PATH");
  const CliEnvironment OwnOpener{{{"PATH", Bin.Path() + ":" + (Path ? Path : "/usr/bin:/bin")}}, {}};

  const CliRun Tool = Run({"--open", "--output", Output()}, OwnOpener);

  ASSERT_EQ(Tool.Status, 0) << Tool.Err;
  // The opener is not waited for.
  for (int Tries = 0; Tries < 100 && !testing_support::FileExists(Record); ++Tries)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(testing_support::ReadFile(Record), Output() + "/calendar.html\n");
}

TEST_F(OutputTest, OpenWithoutAViewerStillWritesAndPrintsTheFileButFails) {
#ifdef DAYLOOM_CLI_EMULATOR
  // qemu-user runs posix_spawn's child as a plain fork, so an exec that
  // fails in it never reaches the parent: the emulator cannot show this.
  GTEST_SKIP() << "posix_spawn cannot report a failed exec under " << DAYLOOM_CLI_EMULATOR;
#endif
  // A PATH with no xdg-open on it, and one whose xdg-open cannot run.
  testing_support::TempFolder Empty;
  testing_support::TempFolder Broken;
  testing_support::WriteFile(Broken.File("xdg-open"), "not a program");
  ASSERT_EQ(chmod(Broken.File("xdg-open").c_str(), 0644), 0);
  for (const std::string& Path : {Empty.Path(), Broken.Path()}) {
    SCOPED_TRACE(Path);
    const CliRun Tool = Run({"--open", "--output", Output()}, {{{"PATH", Path}}, {}});
    const std::string Written = Output() + "/calendar.html";
    EXPECT_EQ(Tool.Status, 1);
    EXPECT_EQ(Tool.Out, Written + "\n");
    EXPECT_EQ(Tool.Err, "dayloom-cli: " + Written + " was saved, but no program could be started to show it\n");
    EXPECT_TRUE(testing_support::FileExists(Written));
  }
}

// Nothing the tool does needs a display, whatever the environment asks Qt
// for: an ssh session from a desktop exports QT_QPA_PLATFORM and nothing to
// show it on.
TEST_F(OutputTest, NeedsNoDisplayWhateverQtIsAskedFor) {
  for (const bool Pdf : {false, true}) {
    std::vector<std::string> Arguments = {"--month", "2", "--year", "2024", "--localized"};
    if (Pdf) Arguments.push_back("--pdf");
    Arguments.insert(Arguments.end(), {"--output", Work.File("plain")});
    const CliRun Plain = Run(Arguments, {{{"LC_ALL", "fr_FR.UTF-8"}}, {}});
    Arguments.back() = Work.File("xcb");
    const CliRun Xcb = Run(Arguments, {{{"LC_ALL", "fr_FR.UTF-8"}, {"QT_QPA_PLATFORM", "xcb"}},
                                       {"DISPLAY", "WAYLAND_DISPLAY"}});
    ASSERT_EQ(Plain.Status, 0) << Plain.Err;
    ASSERT_EQ(Xcb.Status, 0) << Xcb.Err;
    EXPECT_EQ(Xcb.Err, "");
    const std::string Name = Pdf ? "/calendar.pdf" : "/calendar.html";
    EXPECT_EQ(testing_support::ReadFile(Work.File("xcb") + Name), testing_support::ReadFile(Work.File("plain") + Name));
  }
}

}  // namespace
