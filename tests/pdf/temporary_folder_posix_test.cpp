// Pictures placed by a user who cannot write the current folder wait in the
// user's temporary folder, which every user shares: in a folder of the
// writer's own there, never under their well-known names in the shared
// folder itself. Linux only: the tests give up root's rights in a child
// process so that a folder's mode binds them.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "platform/errors.h"
#include "tests/pdf/pdf_test_support.h"

namespace {

namespace fs = std::filesystem;
using pdf_testing::MakePicture;
using pdf_testing::WriterTest;
using testing_support::Entries;
using testing_support::Grey;
using testing_support::InChildWithoutRoot;
using testing_support::MessageOf;
using testing_support::ReadFile;
using testing_support::ScopedEnv;
using testing_support::WriteFile;

using TemporaryFolderTest = WriterTest;

// "<name> <mode>; " for each entry of Folder, links not followed and
// shown as "link"; the random part of the name of a writer's folder is
// shown as "?".
std::string Listing(const std::string& Folder) {
  std::string listing;
  for (const std::string& name : Entries(Folder)) {
    struct stat status{};
    lstat((Folder + "/" + name).c_str(), &status);
    char mode[8];
    std::snprintf(mode, sizeof mode, "%o", static_cast<unsigned>(status.st_mode & 07777));
    const bool writers = name.rfind("dayloom-", 0) == 0;
    listing += (writers ? "dayloom-" + std::string(name.size() - 8, '?') : name) + " " +
               (S_ISLNK(status.st_mode) ? std::string("link") : std::string(mode)) + "; ";
  }
  return listing;
}

// The writer's folder in Folder, or "" when there is none.
std::string WritersFolder(const std::string& Folder) {
  for (const std::string& name : Entries(Folder))
    if (name.rfind("dayloom-", 0) == 0) return Folder + "/" + name;
  return "";
}

TEST_F(TemporaryFolderTest, PicturesWaitInAPrivateFolderOfTheWritersOwnInTheSharedTemporaryFolder) {
  const std::string work = Folder().File("work");
  const std::string shared = Folder().File("shared");
  const std::string documents = Folder().File("documents");
  fs::permissions(Folder().Path(), fs::perms::owner_all | fs::perms::others_exec);
  for (const std::string& folder : {work, shared, documents}) fs::create_directory(folder);
  fs::permissions(work, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);  // as /tmp is
  fs::permissions(documents, fs::perms::all);
  // Someone else's link under the name a picture's file would have, to a
  // file the user may write.
  const std::string precious = documents + "/precious";
  WriteFile(precious, "keep me");
  fs::permissions(precious, fs::perms::all);
  fs::create_symlink(precious, shared + "/~tmpim1");
  const ScopedEnv tmpdir("TMPDIR", shared);

  const std::string seen = InChildWithoutRoot([&] {
    if (chdir(work.c_str()) != 0) return std::string("cannot enter the work folder");
    TBitmap first = MakePicture(3, 3, Grey);
    TBitmap second = MakePicture(2, 2, Grey);
    auto writer = NewWriter();
    writer->SetFileName(documents + "/out.pdf");
    writer->BeginDoc();
    writer->Draw(0, 0, first);
    writer->Draw(10, 0, second);
    std::string seen = "drawn: " + Listing(shared) + "in it: " + Listing(WritersFolder(shared));
    const std::string message = MessageOf<Exception>([&] { writer->EndDoc(); });
    return seen + "done: " + message + Listing(shared);
  });

  EXPECT_EQ(seen, "drawn: dayloom-?????? 700; ~tmpim1 link; in it: ~tmpim1 600; ~tmpim2 600; done: ~tmpim1 link; ");
  EXPECT_EQ(ReadFile(precious), "keep me");
  const std::string pdf = ReadFile(documents + "/out.pdf");
  EXPECT_NE(pdf.find("/Width 3\r\n/Height 3\r\n"), std::string::npos) << "the first picture is not in the document";
  EXPECT_NE(pdf.find("/Width 2\r\n/Height 2\r\n"), std::string::npos) << "the second picture is not in the document";
  EXPECT_EQ(Entries(work), std::vector<std::string>{});
}

}  // namespace
