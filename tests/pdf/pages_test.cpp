// Documents of several pages: each page has its own content stream and
// length, written when the next page begins; one page tree lists them all;
// the pictures are numbered across the document; and outside readers
// agree.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <filesystem>
#include <vector>

#include "platform/errors.h"
#include "tests/pdf/pdf_test_support.h"

namespace {

using pdf_testing::EmptyDocumentGolden;
using pdf_testing::MakePicture;
using pdf_testing::OffsetsAreRight;
using pdf_testing::WriterTest;
using testing_support::Lines;
using testing_support::ObjectText;
using testing_support::ReadFile;
using testing_support::StreamOf;

using PagesTest = WriterTest;

TBitmap GreyPicture(std::uint8_t Grey) {
  return MakePicture(2, 1, [Grey](int, int) { return std::array<std::uint8_t, 3>{Grey, Grey, Grey}; });
}

// Three pages, a picture on the first and another on the last.
void DrawThreePages(TPrintPDF& Writer) {
  static TBitmap light = GreyPicture(192);
  static TBitmap dark = GreyPicture(64);
  Writer.TextOut(10, 20, "one");
  Writer.Draw(0, 0, light);
  Writer.NewPage();
  Writer.TextOut(10, 20, "two");
  Writer.NewPage();
  Writer.Draw(5, 6, dark);
  Writer.TextOut(10, 20, "three");
}

TEST_F(PagesTest, EachPageHasItsOwnContentStreamInOnePageTree) {
  const std::string pdf = MakeDocument(DrawThreePages, [](TPrintPDF& w) {
    w.SetPageWidth(842);
    w.SetPageHeight(595);
  });

  // Content and length of each page in turn, each finished page's picture
  // right after them (Im1, object 4), then the objects of a one-page
  // document moved up by six (page 3's picture, Im2, after the resources),
  // the three pages.
  const std::string text = "BT\r\n/F5 12 Tf\r\n10 575 Td\r\n";
  const std::string streams[] = {
      text + "(one) Tj\r\nET\r\nq\r\n2 0 0 0 0 595 cm\r\n/Im1 Do\r\nQ\r\n",
      text + "(two) Tj\r\nET\r\n",
      "q\r\n2 0 0 0 5 589 cm\r\n/Im2 Do\r\nQ\r\n" + text + "(three) Tj\r\nET\r\n",
  };
  const int contents[] = {2, 5, 7};
  for (int page = 1; page <= 3; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    const int content = contents[page - 1];
    const std::string& stream = streams[page - 1];
    EXPECT_EQ(StreamOf(pdf, content), stream);
    EXPECT_EQ(Lines(ObjectText(pdf, content))[1], "<< /Length " + std::to_string(content + 1) + " 0 R");
    EXPECT_EQ(Lines(ObjectText(pdf, content + 1))[1], std::to_string(stream.size()));
    EXPECT_EQ(Lines(ObjectText(pdf, 26 + page)),
              (std::vector<std::string>{std::to_string(26 + page) + " 0 obj", "<< /Type /Page", "/Parent 24 0 R",
                                        "/MediaBox [ 0 0 842 595]", "/Contents " + std::to_string(content) + " 0 R",
                                        "/Resources 25 0 R", ">>", "endobj"}));
  }
  EXPECT_EQ(Lines(ObjectText(pdf, 4))[8], "/Name /Im1");
  EXPECT_EQ(Lines(ObjectText(pdf, 9))[1], "<< /Type /Outlines");
  EXPECT_EQ(Lines(ObjectText(pdf, 10))[4], "/BaseFont /Helvetica");
  EXPECT_EQ(Lines(ObjectText(pdf, 24)), (std::vector<std::string>{"24 0 obj", "<< /Type /Pages", "/Kids [", "27 0 R",
                                                                   "28 0 R", "29 0 R", "]", "/Count 3", ">>",
                                                                   "endobj"}));
  const std::vector<std::string> resources = Lines(ObjectText(pdf, 25));
  EXPECT_EQ(resources[3], "/Im1 4 0 R");
  EXPECT_EQ(resources[4], "/Im2 26 0 R");
  EXPECT_EQ(Lines(ObjectText(pdf, 26))[8], "/Name /Im2");
  EXPECT_EQ(Lines(ObjectText(pdf, 30))[2], "/Pages 24 0 R");
  EXPECT_NE(pdf.find("trailer\r\n<< /Size 31\r\n/Root 30 0 R\r\n/Info 1 0 R\r\n>>\r\n"), std::string::npos);
  std::string why;
  EXPECT_TRUE(OffsetsAreRight(pdf, &why)) << why;
}

// A page keeps a picture object for each Draw, as a one-page document
// always has; a later page that shows one of them again refers to it.
TEST_F(PagesTest, ALaterPageShowsAnEarlierPagesPictureWithoutACopy) {
  const std::string pdf = MakeDocument([](TPrintPDF& Writer) {
    TBitmap tile = GreyPicture(192);
    TBitmap other = GreyPicture(64);
    Writer.Draw(0, 0, tile);
    Writer.Draw(10, 0, tile);
    Writer.NewPage();
    Writer.Draw(20, 0, tile);
    Writer.Draw(30, 0, other);
  });

  // Page 1: content, length, Im1, Im2; page 2's content and length, then
  // the one-page objects moved up by five, Im3 after the resources.
  EXPECT_NE(StreamOf(pdf, 2).find("/Im1 Do"), std::string::npos);
  EXPECT_NE(StreamOf(pdf, 2).find("/Im2 Do"), std::string::npos);
  EXPECT_EQ(Lines(ObjectText(pdf, 4))[8], "/Name /Im1");
  EXPECT_EQ(Lines(ObjectText(pdf, 5))[8], "/Name /Im2");
  EXPECT_EQ(StreamOf(pdf, 6), "q\r\n1 0 0 0 20 792 cm\r\n/Im1 Do\r\nQ\r\nq\r\n1 0 0 0 30 792 cm\r\n/Im3 Do\r\nQ\r\n");
  const std::vector<std::string> resources = Lines(ObjectText(pdf, 24));
  ASSERT_GE(resources.size(), 7u);
  EXPECT_EQ(std::vector<std::string>(resources.begin() + 3, resources.begin() + 7),
            (std::vector<std::string>{"/Im1 4 0 R", "/Im2 5 0 R", "/Im3 25 0 R", ">>"}));
  EXPECT_EQ(Lines(ObjectText(pdf, 25))[8], "/Name /Im3");
  std::string why;
  EXPECT_TRUE(OffsetsAreRight(pdf, &why)) << why;
}

#ifndef _WIN32  // qpdf and poppler are Linux tools
TEST_F(PagesTest, OutsideReadersSeeThePagesInOrder) {
  MakeDocument(DrawThreePages);
  const std::string log = Folder().File("tool.log");
  EXPECT_TRUE(testing_support::RunTool("qpdf --check '" + Output() + "'", log)) << ReadFile(log);
  EXPECT_NE(ReadFile(log).find("No syntax or stream encoding errors found"), std::string::npos) << ReadFile(log);
  ASSERT_TRUE(testing_support::RunTool("pdfinfo '" + Output() + "'", log)) << ReadFile(log);
  const std::string info = ReadFile(log);
  const std::size_t pages = info.find("\nPages:");
  ASSERT_NE(pages, std::string::npos) << info;
  EXPECT_EQ(std::atoi(info.c_str() + pages + 7), 3) << info;
  for (const auto& [page, word] : {std::pair{1, "one"}, {2, "two"}, {3, "three"}}) {
    const std::string text = Folder().File("page.txt");
    ASSERT_TRUE(testing_support::RunTool("pdftotext -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" + Output() +
                            "' '" + text + "'",
                        log))
        << ReadFile(log);
    EXPECT_EQ(ReadFile(text).substr(0, ReadFile(text).find('\n')), word);
  }
}
#endif

TEST_F(PagesTest, PageNumberCountsThePagesAndBeginDocStartsOverAtOne) {
  auto writer = NewWriter();
  writer->BeginDoc();
  writer->NewPage();
  writer->NewPage();
  EXPECT_EQ(writer->PageNumber(), 3);
  writer->EndDoc();
  EXPECT_EQ(Lines(ObjectText(ReadFile(Output()), 23))[7], "/Count 3");

  // The next document of the same writer is one page again: the worked
  // example byte for byte.
  writer->BeginDoc();
  EXPECT_EQ(writer->PageNumber(), 1);
  writer->EndDoc();
  EXPECT_EQ(ReadFile(Output()), EmptyDocumentGolden());
}

// A finished page goes out to the file at once, but the document takes the
// earlier file's place only when it is ended.
TEST_F(PagesTest, TheEarlierFileStaysUntilTheDocumentIsEnded) {
  testing_support::WriteFile(Output(), "the earlier document");
  auto writer = NewWriter();
  writer->BeginDoc();
  DrawThreePages(*writer);
  EXPECT_EQ(ReadFile(Output()), "the earlier document");
  writer.reset();  // never ended
  EXPECT_EQ(ReadFile(Output()), "the earlier document");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder().Path()), {}), 1)
      << "a temporary file was left";
}

TEST_F(PagesTest, APageThatCannotBeWrittenOutIsCannotCreateFile) {
  const std::string missing = Folder().File("missing") + testing_support::PathSeparator + "out.pdf";
  auto writer = NewWriter();
  writer->SetFileName(missing);
  writer->BeginDoc();
  writer->TextOut(10, 20, "one");
  EXPECT_EQ(testing_support::MessageOf<EFCreateError>([&] { writer->NewPage(); }), "Cannot create file " + missing);
}

TEST_F(PagesTest, NewPageOutsideADocumentIsRefused) {
  auto writer = NewWriter();
  EXPECT_THROW(writer->NewPage(), EInvalidOperation);
  writer->BeginDoc();
  writer->EndDoc();
  EXPECT_THROW(writer->NewPage(), EInvalidOperation);
}

}  // namespace
