// The PDF calendar as a file: its picture objects and temporary files,
// and what a failure leaves behind.

#include <gtest/gtest.h>

#ifndef _WIN32
#include <unistd.h>
#endif

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "calendar/engine/calendar_file.h"
#include "platform/errors.h"
#include "tests/engine/pdf_calendar_fixture.h"

namespace {

using pdf_calendar_testing::CountOf;
using pdf_calendar_testing::Entries;
using pdf_calendar_testing::PdfCalendarTest;
using testing_support::MessageOf;
using testing_support::ReadFile;
using testing_support::TempFolder;
using testing_support::WriteFile;

TEST(WeekendTileTest, IsA105By137PictureOfGreyC0C0C0) {
  const TBitmap tile = MakeWeekendTile();
  ASSERT_EQ(tile.Width(), 105);
  ASSERT_EQ(tile.Height(), 137);
  ASSERT_EQ(tile.PixelFormat(), TPixelFormat::pf24bit);
  int grey = 0;
  for (int y = 0; y < tile.Height(); ++y)
    for (int x = 0; x < tile.Width() * 3; ++x) grey += tile.ScanLine(y)[x] == 0xC0;
  EXPECT_EQ(grey, 105 * 137 * 3);
}

TEST_F(PdfCalendarTest, ColouredWeekendsGiveTwelvePictureObjectsAndLeaveNoTemporaryFile) {
  for (int weekStart : {0, 1}) {
    SCOPED_TRACE("week start " + std::to_string(weekStart));
    const std::string pdf = MakePage(September2024(weekStart, true));
    EXPECT_EQ(CountOf(pdf, "/Subtype /Image\r\n"), 12);
    EXPECT_EQ(CountOf(pdf, "/Length 43155\r\n"), 12);
    EXPECT_EQ(CountOf(pdf, "/Im12 32 0 R\r\n"), 1);
    EXPECT_EQ(CountOf(pdf, "/Im13"), 0);
    EXPECT_EQ(Entries(Folder().Path()), std::vector<std::string>{"calendar.pdf"});
  }
}

// A folder standing where the first picture's temporary file would go
// makes every attempt to create one fail.
TEST_F(PdfCalendarTest, WithoutColouredWeekendsNoTemporaryFileIsEverMade) {
  std::filesystem::create_directory("~tmpim1");
  EXPECT_EQ(MessageOf<Exception>([&] { MakePage(September2024(0, false)); }), "");
  EXPECT_EQ(MessageOf<Exception>([&] { MakePage(September2024(1, false)); }), "");
  EXPECT_EQ(MessageOf<Exception>([&] { MakePage(September2024(0, true)); }), "Cannot create file ~tmpim1");
}

TEST_F(PdfCalendarTest, ADocumentPathThatCannotBeCreatedLeavesNothingBehind) {
  WriteFile(Folder().File("plain"), "a file, not a folder");
  const std::string paths[] = {Folder().File("missing/calendar.pdf"), Folder().File("plain/calendar.pdf")};
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    const std::string message = MessageOf<Exception>([&] { WritePage(September2024(0, true), path); });
    EXPECT_EQ(message, "Cannot create file " + path);
    EXPECT_EQ(Entries(Folder().Path()), std::vector<std::string>{"plain"}) << "a temporary file was left";
  }
}

#ifndef _WIN32
TEST_F(PdfCalendarTest, AReadOnlyDocumentFolderKeepsTheEarlierCalendarWhole) {
  namespace fs = std::filesystem;
  const std::string work = Folder().File("work");
  const std::string documents = Folder().File("documents");
  const std::string path = documents + "/calendar.pdf";
  fs::create_directory(work);
  fs::create_directory(documents);
  WriteFile(path, "the earlier calendar");
  fs::permissions(Folder().Path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  fs::permissions(work, fs::perms::all);
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
  fs::permissions(documents, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                 fs::perms::others_exec);

  const std::string message = testing_support::InChildWithoutRoot([&] {
    if (chdir(work.c_str()) != 0) return std::string("cannot enter the work folder");
    return MessageOf<Exception>([&] { WritePage(September2024(0, true), path); });
  });

  EXPECT_EQ(message, "Cannot create file " + path);
  EXPECT_EQ(ReadFile(path), "the earlier calendar");
  EXPECT_EQ(Entries(documents), std::vector<std::string>{"calendar.pdf"});
  EXPECT_EQ(Entries(work), std::vector<std::string>{}) << "temporary picture files were left";
}

// A folder where an ordinary user makes a tiled page: the current folder,
// which the user may not write, the temporary folder (TMPDIR), writable or
// not, and the documents' folder.
struct TUserFolders {
  std::string Work;
  std::string Temporary;
  std::string Documents;
};

TUserFolders MakeUserFolders(const TempFolder& Root, bool TemporaryWritable) {
  namespace fs = std::filesystem;
  const TUserFolders folders{Root.File("work"), Root.File("temporary"), Root.File("documents")};
  const fs::perms readOnly = fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec;
  fs::permissions(Root.Path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  for (const std::string& folder : {folders.Work, folders.Temporary, folders.Documents}) fs::create_directory(folder);
  fs::permissions(folders.Work, readOnly);
  fs::permissions(folders.Temporary, TemporaryWritable ? fs::perms::all : readOnly);
  fs::permissions(folders.Documents, fs::perms::all);
  return folders;
}

// The message of Write (a page with tiles) run by an ordinary user in
// Folders, with the path of the calendar in the documents' folder; "" when
// it was written.
std::string AsUserIn(const TUserFolders& Folders, const std::function<void(const std::string& Path)>& Write) {
  const testing_support::ScopedEnv tmpdir("TMPDIR", Folders.Temporary);
  return testing_support::InChildWithoutRoot([&] {
    if (chdir(Folders.Work.c_str()) != 0) return std::string("cannot enter the work folder");
    return MessageOf<Exception>([&] { Write(Folders.Documents + "/calendar.pdf"); });
  });
}

// A user whose current folder is not theirs to write (the root folder, a
// program's install folder) still gets the calendar with its tiles: the
// tiles wait in the user's temporary folder, and go with the document.
TEST_F(PdfCalendarTest, FromAFolderTheUserCannotWriteTheTilesWaitInTheTemporaryFolder) {
  const TUserFolders folders = MakeUserFolders(Folder(), true);

  EXPECT_EQ(AsUserIn(folders, [](const std::string& Path) { WritePage(September2024(0, true), Path); }), "");
  const std::string pdf = ReadFile(folders.Documents + "/calendar.pdf");
  EXPECT_EQ(CountOf(pdf, "/Subtype /Image\r\n"), 12);
  EXPECT_EQ(CountOf(pdf, "/Length 43155\r\n"), 12);
  EXPECT_EQ(Entries(folders.Work), std::vector<std::string>{});
  EXPECT_EQ(Entries(folders.Temporary), std::vector<std::string>{}) << "the tiles' files or their folder were left";
  EXPECT_EQ(Entries(folders.Documents), std::vector<std::string>{"calendar.pdf"});
}

// Where the temporary folder cannot take them either, the message says
// where the tiles were to go, and nothing is left anywhere.
TEST_F(PdfCalendarTest, WhenNeitherFolderCanBeWrittenTheMessageNamesTheTemporaryFolder) {
  const TUserFolders folders = MakeUserFolders(Folder(), false);

  EXPECT_EQ(AsUserIn(folders, [](const std::string& Path) { WritePage(September2024(0, true), Path); }),
            "Cannot create file " + folders.Temporary + "/~tmpim1");
  EXPECT_EQ(Entries(folders.Work), std::vector<std::string>{});
  EXPECT_EQ(Entries(folders.Temporary), std::vector<std::string>{});
  EXPECT_EQ(Entries(folders.Documents), std::vector<std::string>{});
}
#else
// A viewer that holds the earlier calendar open keeps it from being
// replaced; the pictures' files go all the same.
TEST_F(PdfCalendarTest, ACalendarHeldOpenByAViewerStaysWhole) {
  WriteFile(Output(), "the earlier calendar");
  std::string message;
  {
    testing_support::FileHeldOpen viewer(Output());
    message = MessageOf<Exception>([&] { WritePage(September2024(0, true), Output()); });
  }
  EXPECT_EQ(message, "Cannot create file " + Output());
  EXPECT_EQ(ReadFile(Output()), "the earlier calendar");
  EXPECT_EQ(Entries(Folder().Path()), std::vector<std::string>{"calendar.pdf"}) << "temporary files were left";
}
#endif

// The writer is freed as soon as a step fails, not later with its owner:
// the pictures placed so far lose their temporary files at once.
TEST_F(PdfCalendarTest, AFailingTileFreesTheWriterAndItsTemporaryFilesAtOnce) {
  WriteFile(Output(), "the earlier calendar");
  std::filesystem::create_directory("~tmpim4");
  TComponent window(nullptr);

  const std::string message = MessageOf<Exception>([&] { WritePage(September2024(1, true), Output(), &window); });

  EXPECT_EQ(message, "Cannot create file ~tmpim4");
  EXPECT_EQ(window.ComponentCount(), 0);
  EXPECT_EQ(Entries(Folder().Path()), (std::vector<std::string>{"calendar.pdf", "~tmpim4"}));
  EXPECT_EQ(ReadFile(Output()), "the earlier calendar");
}

TEST_F(PdfCalendarTest, TheWriterIsGoneWhenThePageIsDone) {
  TComponent window(nullptr);
  WritePage(September2024(0, true), Output(), &window);
  EXPECT_EQ(window.ComponentCount(), 0);
  EXPECT_EQ(ReadFile(Output()).rfind("%PDF-1.4\r\n", 0), 0u);
}

}  // namespace
