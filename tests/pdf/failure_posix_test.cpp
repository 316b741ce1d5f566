// Failures that only Linux stages here: a full disk (a file size limit),
// symbolic links planted under a picture file's name, and a current
// directory that was removed. Windows keeps programs from removing the
// current directory, and wine follows Linux links without knowing them.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/errors.h"
#include "tests/pdf/pdf_test_support.h"

namespace {

using pdf_testing::EmptyDocumentGolden;
using pdf_testing::MakePicture;
using pdf_testing::WriterTest;
using testing_support::Entries;
using testing_support::FileExists;
using testing_support::Grey;
using testing_support::MessageOf;
using testing_support::ReadFile;
using testing_support::ScopedFileSizeLimit;
using testing_support::TempFolder;
using testing_support::WriteFile;

using FailureTest = WriterTest;

TEST_F(FailureTest, AFullDiskWhileSavingKeepsTheEarlierDocument) {
  WriteFile(Output(), "earlier");
  auto writer = NewWriter();
  writer->BeginDoc();
  writer->TextOut(10, 10, "lost");
  std::string message;
  {
    ScopedFileSizeLimit limit(2000);  // the document needs more than 3000 bytes
    message = MessageOf<EWriteError>([&] { writer->EndDoc(); });
  }
  EXPECT_EQ(message, "Stream write error");
  EXPECT_EQ(ReadFile(Output()), "earlier");
  EXPECT_EQ(Entries(Folder().Path()), std::vector<std::string>{"out.pdf"});
}

TEST_F(FailureTest, AFullDiskWhilePlacingAPictureLeavesNoFile) {
  TBitmap tile = MakePicture(105, 137, Grey);
  auto writer = NewWriter();
  writer->BeginDoc();
  std::string message;
  {
    ScopedFileSizeLimit limit(10000);
    message = MessageOf<EWriteError>([&] { writer->Draw(0, 0, tile); });
  }
  EXPECT_EQ(message, "Stream write error");
  EXPECT_FALSE(FileExists("~tmpim1"));
}

TEST_F(FailureTest, ALinkInThePlaceOfAPictureFileIsNeverFollowed) {
  TempFolder elsewhere;
  const std::string precious = elsewhere.File("precious");
  WriteFile(precious, "keep me");
  std::filesystem::create_symlink(precious, "~tmpim1");
  TBitmap tile = MakePicture(3, 3, Grey);
  {
    auto writer = NewWriter();
    writer->BeginDoc();
    EXPECT_EQ(MessageOf<EFCreateError>([&] { writer->Draw(0, 0, tile); }), "Cannot create file ~tmpim1");
    // Reading it back refuses the link too, so its target never reaches the document.
    EXPECT_EQ(MessageOf<EFOpenError>([&] { writer->EndDoc(); }), "Cannot open file ~tmpim1");
  }
  EXPECT_EQ(ReadFile(precious), "keep me");
  EXPECT_TRUE(std::filesystem::is_symlink("~tmpim1")) << "a link the writer did not make is not its to remove";
  EXPECT_FALSE(FileExists(Output()));
}

TEST_F(FailureTest, ALinkPutInPlaceAfterDrawIsNotReadBack) {
  TempFolder elsewhere;
  const std::string secret = elsewhere.File("secret");
  WriteFile(secret, "not for the document");
  TBitmap tile = MakePicture(3, 3, Grey);
  auto writer = NewWriter();
  writer->BeginDoc();
  writer->Draw(0, 0, tile);
  ASSERT_TRUE(std::filesystem::remove("~tmpim1"));
  std::filesystem::create_symlink(secret, "~tmpim1");

  EXPECT_EQ(MessageOf<EFOpenError>([&] { writer->EndDoc(); }), "Cannot open file ~tmpim1");
  EXPECT_EQ(ReadFile(secret), "not for the document");
  EXPECT_FALSE(FileExists(Output()));
}

// A current directory that cannot take files (here: one that was
// removed, since the tests may run with rights that pass any mode bits).
TEST_F(FailureTest, APictureFileThatCannotBeCreatedStopsTheDocument) {
  const std::string gone = Folder().File("gone");
  std::filesystem::create_directory(gone);
  TBitmap tile = MakePicture(3, 3, Grey);
  auto writer = NewWriter();
  {
    testing_support::ScopedCurrentDir inside(gone);
    std::filesystem::remove(gone);
    writer->BeginDoc();
    EXPECT_EQ(MessageOf<EFCreateError>([&] { writer->Draw(0, 0, tile); }), "Cannot create file ~tmpim1");
    EXPECT_EQ(MessageOf<EFOpenError>([&] { writer->EndDoc(); }), "Cannot open file ~tmpim1");
  }
  EXPECT_FALSE(FileExists(Output()));
  // The writer is usable for a new document afterwards.
  writer->BeginDoc();
  writer->EndDoc();
  EXPECT_EQ(ReadFile(Output()), EmptyDocumentGolden());
}

}  // namespace
