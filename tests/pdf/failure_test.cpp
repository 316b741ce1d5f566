// Failures: the document or a picture's file cannot be written or read
// back. The earlier document stays whole and no temporary file is left.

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
using testing_support::WriteFile;

using FailureTest = WriterTest;

TEST_F(FailureTest, AFileNameThatCannotBeCreatedLeavesNothingBehind) {
  struct Case {
    const char* Name;
    std::string Path;
  };
  const Case cases[] = {
      {"missing folder", Folder().File("missing/out.pdf")},
      {"a folder in the file's place", Folder().File("taken")},
  };
  std::filesystem::create_directory(Folder().File("taken"));
  TBitmap tile = MakePicture(3, 3, Grey);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    auto writer = NewWriter();
    writer->SetFileName(c.Path);
    writer->BeginDoc();
    writer->Draw(0, 0, tile);

    EXPECT_EQ(MessageOf<EFCreateError>([&] { writer->EndDoc(); }), "Cannot create file " + c.Path);
    EXPECT_EQ(Entries(Folder().Path()), std::vector<std::string>{"taken"}) << "picture file or document left";
  }
}

TEST_F(FailureTest, APictureFileRemovedBeforeEndDocCannotBeOpened) {
  WriteFile(Output(), "earlier");
  TBitmap tile = MakePicture(3, 3, Grey);
  auto writer = NewWriter();
  writer->BeginDoc();
  writer->Draw(0, 0, tile);
  writer->Draw(0, 0, tile);
  ASSERT_TRUE(std::filesystem::remove("~tmpim2"));

  EXPECT_EQ(MessageOf<EFOpenError>([&] { writer->EndDoc(); }), "Cannot open file ~tmpim2");
  EXPECT_EQ(ReadFile(Output()), "earlier");
  EXPECT_FALSE(FileExists("~tmpim1"));
}

// A folder that is not the writer's stands where the second picture's file
// would go: that picture cannot be placed, the document cannot be
// finished, and the first picture's file goes all the same.
TEST_F(FailureTest, AFolderInThePlaceOfAPictureFileStopsTheDocumentAndLeavesNothingBehind) {
  WriteFile(Output(), "earlier");
  std::filesystem::create_directory("~tmpim2");
  TBitmap tile = MakePicture(3, 3, Grey);
  auto writer = NewWriter();
  writer->BeginDoc();
  writer->Draw(0, 0, tile);

  EXPECT_EQ(MessageOf<EFCreateError>([&] { writer->Draw(0, 0, tile); }), "Cannot create file ~tmpim2");
  EXPECT_EQ(MessageOf<EFOpenError>([&] { writer->EndDoc(); }), "Cannot open file ~tmpim2");
  EXPECT_EQ(ReadFile(Output()), "earlier");
  EXPECT_EQ(Entries(Folder().Path()), (std::vector<std::string>{"out.pdf", "~tmpim2"}));
  EXPECT_TRUE(std::filesystem::is_directory("~tmpim2"));
  // The writer is usable for a new document afterwards.
  writer->BeginDoc();
  writer->EndDoc();
  EXPECT_EQ(ReadFile(Output()), EmptyDocumentGolden());
}

}  // namespace
