#include <gtest/gtest.h>
#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/errors.h"
#include "platform/files.h"
#include "tests/support/test_support.h"

namespace {

using testing_support::MessageOf;
using testing_support::PathSeparator;
using testing_support::ReadFile;
using testing_support::TempFolder;
using testing_support::TempHome;
using testing_support::WriteFile;

// Looks at one level only; a subfolder counts as one entry, whatever is in it.
int CountEntries(const std::string& folder) {
  int n = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++n;
  return n;
}

TEST(SaveFileAtomicallyTest, ReplacesTheWholeFileAndLeavesNothingElse) {
  TempFolder folder;
  const std::string path = folder.File("calendar.html");
  // Longer than the 5 bytes saved next, so writing over it without cutting it short would leave
  // some of the x's behind.
  WriteFile(path, std::string(1000, 'x'));

  SaveFileAtomically(path, "new\r\n");

  EXPECT_EQ(ReadFile(path), "new\r\n");
  EXPECT_EQ(CountEntries(folder.Path()), 1);
}

TEST(AtomicFileTest, PiecesWrittenTakeTheFilesPlaceOnlyWhenCommitted) {
  TempFolder folder;
  const std::string path = folder.File("calendar.pdf");
  WriteFile(path, "earlier");
  {
    TAtomicFile file(path);
    file.Write("first ");
    file.Write("second");
    // Both pieces are written by now, yet a reader of the path must still see the old text.
    EXPECT_EQ(ReadFile(path), "earlier");
    file.Commit();
  }
  EXPECT_EQ(ReadFile(path), "first second");
  {
    // The block ends without Commit, so the destructor has to drop the piece and its temporary;
    // the count of 1 below would be 2 otherwise.
    TAtomicFile abandoned(path);
    abandoned.Write("never committed");
  }
  EXPECT_EQ(ReadFile(path), "first second");
  EXPECT_EQ(CountEntries(folder.Path()), 1);
}

TEST(SaveFileAtomicallyTest, AMissingFolderIsCannotCreateFile) {
  TempFolder folder;
  const std::string path = folder.File("missing/calendar.html");
  try {
    SaveFileAtomically(path, "x");
    FAIL() << "no error";
  } catch (const EFCreateError& e) {
    // The message names the path the caller gave, not that of a temporary file.
    EXPECT_EQ(std::string(e.what()), "Cannot create file " + path);
  }
}

TEST(SaveFileAtomicallyTest, AFolderInThePlaceOfTheFileKeepsItAndLeavesNoTemporary) {
  TempFolder folder;
  const std::string path = folder.File("calendar.pdf");
  std::filesystem::create_directory(path);
  EXPECT_THROW(SaveFileAtomically(path, "x"), EFCreateError);
  EXPECT_TRUE(std::filesystem::is_directory(path));
  // The one entry is the folder made above, so the failed save has left no file beside it.
  EXPECT_EQ(CountEntries(folder.Path()), 1);
}

#ifndef _WIN32
TEST(SaveFileAtomicallyTest, AFullDiskIsStreamWriteErrorAndKeepsTheEarlierFile) {
  TempFolder folder;
  const std::string path = folder.File("calendar.pdf");
  WriteFile(path, "earlier");

  // Declared outside the block so that it outlives the limit: the checks and the test's own output
  // run with the limit lifted.
  std::string message;
  {
    // The limit of 4096 bytes is far below the 100000 to be saved, so the write fails partway
    // without a disk really being filled.
    testing_support::ScopedFileSizeLimit fullDisk(4096);
    message = MessageOf<EWriteError>([&] { SaveFileAtomically(path, std::string(100000, 'y')); });
  }

  EXPECT_EQ(message, "Stream write error");
  EXPECT_EQ(ReadFile(path), "earlier");
  EXPECT_EQ(CountEntries(folder.Path()), 1);
}

// Kept permissions: a file replaced keeps those of the one before, a first
// file is the owner's only. Without the option the file has the
// permissions of any new file, whatever the file before had.
TEST(AtomicFileTest, KeepsTheReplacedFilesPermissionsWhenAskedTo) {
  struct Case {
    const char* Label;
    mode_t Earlier;  // 0: no file before
    bool Keep;
    mode_t Expected;
  };
  const Case cases[] = {
      {"kept", 0640, true, 0640},
      {"kept, and narrow", 0400, true, 0400},
      {"a first file kept private", 0, true, 0600},
      {"not kept", 0640, false, 0644},
      {"a first file not kept", 0, false, 0644},
  };
  // A fixed mask makes the expected modes the same on every machine: a new file asked for with
  // 0666 gets 0666 & ~022 = 0644.
  const mode_t previousMask = umask(022);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    TempFolder folder;
    const std::string path = folder.File("registry.reg");
    if (c.Earlier != 0) {
      WriteFile(path, "earlier");
      // chmod is not subject to the mask, so the earlier file has exactly the mode of the case,
      // even 0400, which denies writing to its own owner.
      chmod(path.c_str(), c.Earlier);
    }
    SaveFileAtomically(path, "new", {.KeepPermissions = c.Keep});
    struct stat st{};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    // st_mode also holds the file type; 07777 leaves the permission bits and the set-id and sticky
    // bits.
    EXPECT_EQ(st.st_mode & 07777, c.Expected);
    EXPECT_EQ(ReadFile(path), "new");
  }
  umask(previousMask);
}
#else
// A viewer that holds the earlier document open keeps it from being replaced.
TEST(SaveFileAtomicallyTest, AFileHeldOpenIsCannotCreateFileAndStaysWhole) {
  TempFolder folder;
  const std::string path = folder.File("calendar.pdf");
  WriteFile(path, "earlier");

  std::string message;
  {
    // Held only during the save; the block closes the file before its contents are checked.
    testing_support::FileHeldOpen viewer(path);
    message = MessageOf<EFCreateError>([&] { SaveFileAtomically(path, "new"); });
  }

  EXPECT_EQ(message, "Cannot create file " + path);
  EXPECT_EQ(ReadFile(path), "earlier");
  EXPECT_EQ(CountEntries(folder.Path()), 1);
}
#endif

TEST(DocumentFolderTest, UsesThePreferredFolderWhenWritableAndLeavesNothingThere) {
  TempFolder folder;
  // The folder is passed and returned with its closing separator, so that a file name can be
  // appended directly.
  const std::string preferred = folder.Path() + PathSeparator;
  EXPECT_EQ(ChooseDocumentFolder(preferred, "calendar.html"), preferred);
  // Whatever the function does to find out that the folder is writable, it must clear away before
  // it returns.
  EXPECT_EQ(CountEntries(folder.Path()), 0);
}

TEST(DocumentFolderTest, FallsBackToThePerUserDataFolder) {
  TempHome home;
  TempFolder folder;
  const std::string notAFolder = folder.File("plain-file");
  WriteFile(notAFolder, "");

  const std::string chosen = ChooseDocumentFolder(notAFolder + PathSeparator, "calendar.html");

  EXPECT_EQ(chosen, home.DataHome() + PathSeparator + "Dayloom" + PathSeparator);
  EXPECT_TRUE(std::filesystem::is_directory(chosen));
}

// std::filesystem reads UTF-8 from a u8string on both systems: the test's
// own way to the folders below, whatever the program does with their names.
std::filesystem::path PathOf(const std::string& Utf8) {
  return std::filesystem::path(std::u8string(Utf8.begin(), Utf8.end()));
}

std::string ReadAt(const std::string& Utf8Path) {
  std::ifstream file(PathOf(Utf8Path), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// The per-user data folder's variable set to a UTF-8 path for the object's
// lifetime; on Windows in its wide form, which the ANSI one cannot carry.
class ScopedDataHome {
 public:
  explicit ScopedDataHome(const std::string& Utf8Path) {
#ifdef _WIN32
    const std::filesystem::path wide = PathOf(Utf8Path);
    _wputenv_s(L"LOCALAPPDATA", wide.c_str());
#else
    setenv("XDG_DATA_HOME", Utf8Path.c_str(), 1);
#endif
  }
  ~ScopedDataHome() {
#ifdef _WIN32
    _wputenv_s(L"LOCALAPPDATA", L"");
#else
    unsetenv("XDG_DATA_HOME");
#endif
  }
  ScopedDataHome(const ScopedDataHome&) = delete;
  ScopedDataHome& operator=(const ScopedDataHome&) = delete;
};

// Folders whose names hold letters beyond ASCII are chosen, made and
// written under their own names: the program's paths are UTF-8 (bytes on
// Linux), and on Windows none of these but the first fits the ANSI code
// page of an English system. "œ" is in code page 1252 at 0x9C, where
// Latin-1 has a control character.
TEST(DocumentFolderTest, FoldersNamedInAnyScriptAreChosenMadeAndWritten) {
  const char* const names[] = {
      "\xC5\x93uvres",                                          // œuvres
      "\xD0\x94\xD0\xBE\xD0\xBA\xD1\x83\xD0\xBC\xD0\xB5\xD0\xBD\xD1\x82\xD1\x8B",  // Документы
      "\xCE\x88\xCE\xB3\xCE\xB3\xCF\x81\xCE\xB1\xCF\x86\xCE\xB1",                      // Έγγραφα
      "\xE6\x96\x87\xE6\xA1\xA3 F\xC3\xAAte",                        // 文档 Fête
  };
  for (const char* name : names) {
    SCOPED_TRACE(name);
    TempHome home;
    const std::string preferred = home.Folder().File(name) + PathSeparator;
    std::filesystem::create_directories(PathOf(preferred));
    EXPECT_EQ(ChooseDocumentFolder(preferred, "calendar.html"), preferred);
    SaveFileAtomically(preferred + "calendar.html", "made");
    EXPECT_EQ(ReadAt(preferred + "calendar.html"), "made");

    const std::string data = home.Folder().File(std::string(name) + " data");
    const ScopedDataHome named(data);
    const std::string chosen = ChooseDocumentFolder("", "calendar.html");
    EXPECT_EQ(chosen, data + PathSeparator + "Dayloom" + PathSeparator);
    EXPECT_TRUE(std::filesystem::is_directory(PathOf(chosen)));
    SaveFileAtomically(chosen + "calendar.pdf", "made too");
    EXPECT_EQ(ReadAt(chosen + "calendar.pdf"), "made too");
  }
}

TEST(DocumentFolderTest, NeitherFolderUsableIsCannotCreateFileWithThePathTried) {
  TempHome home;
  // With a plain file in its place, the data folder cannot take the Dayloom folder, so the
  // fallback fails as well.
  WriteFile(home.DataHome(), "a file where the data folder should be");
  try {
    ChooseDocumentFolder("/nonexistent-folder/", "calendar.pdf");
    FAIL() << "no error";
  } catch (const EFCreateError& e) {
    // The error names the per-user path, the fallback, and not the preferred folder that failed
    // before it.
    EXPECT_EQ(std::string(e.what()),
              "Cannot create file " + home.DataHome() + PathSeparator + "Dayloom" + PathSeparator + "calendar.pdf");
  }
}

TEST(ExecutableFolderTest, IsTheFolderOfThisTestProgram) {
  const std::string folder = ExecutableFolder();
  // Stops the test here, because back() on an empty string is undefined.
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), PathSeparator);
#ifdef _WIN32
  // The name is that of the built test program; renaming the build target means changing it here
  // too.
  EXPECT_TRUE(std::filesystem::exists(folder + "dayloom_platform_tests.exe"));
#else
  EXPECT_TRUE(std::filesystem::exists(folder + "dayloom_platform_tests"));
#endif
}

}  // namespace
