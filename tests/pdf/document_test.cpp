// The document around the page: header, information, fonts, page tree,
// numbering, offsets, cross-reference table and trailer.

#include <gtest/gtest.h>

#include <clocale>
#include <locale>

#include "platform/clock.h"
#include "platform/errors.h"
#include "tests/pdf/pdf_test_support.h"

namespace {

using pdf_testing::ContentStream;
using pdf_testing::EmptyDocumentGolden;
using pdf_testing::MakePicture;
using pdf_testing::OffsetsAreRight;
using pdf_testing::WriterTest;
using testing_support::Grey;
using testing_support::Lines;
using testing_support::ObjectText;
using testing_support::ReadFile;

using DocumentTest = WriterTest;

// The golden size is asserted first, so a damaged reference file stops the test before it can be
// taken for a change in the writer. The pdf's own size is checked apart from its bytes, which
// tells a lost or added byte from an altered one.
TEST_F(DocumentTest, AnEmptyDocumentIsTheWorkedExampleByteForByte) {
  const std::string golden = EmptyDocumentGolden();
  ASSERT_EQ(golden.size(), 3077u) << "golden file damaged";

  const std::string pdf = MakeDocument({});

  EXPECT_EQ(pdf.size(), 3077u);
  EXPECT_EQ(pdf, golden);
}

TEST_F(DocumentTest, CompressChangesNoByte) {
  EXPECT_EQ(MakeDocument({}, [](TPrintPDF& w) { w.SetCompress(true); }), EmptyDocumentGolden());
}

// The page number is 0 until BeginDoc opens the first page. The page height of 792 matters to
// other tests here, which rely on it when they expect flipped y coordinates.
TEST_F(DocumentTest, ANewWriterHasItsDefaults) {
  TPrintPDF writer(nullptr);
  EXPECT_EQ(writer.PageWidth(), 612);
  EXPECT_EQ(writer.PageHeight(), 792);
  EXPECT_EQ(writer.LineWidth(), 1);
  EXPECT_EQ(writer.Font().Face, 4);
  EXPECT_EQ(writer.Font().Size, 12);
  EXPECT_EQ(writer.Author(), "Pagewright");
  EXPECT_EQ(writer.Creator(), "Pagewright");
  EXPECT_EQ(writer.Producer(), "Pagewright");
  EXPECT_EQ(writer.Keywords(), "");
  EXPECT_EQ(writer.Subject(), "");
  EXPECT_EQ(writer.TITLE(), "");
  EXPECT_EQ(writer.FileName(), "");
  EXPECT_FALSE(writer.Compress());
  EXPECT_EQ(writer.PageNumber(), 0);
  writer.BeginDoc();
  EXPECT_EQ(writer.PageNumber(), 1);
}

// A writer that says when it is freed, so that a writer its owner never
// frees fails the test with or without a leak checker.
class WriterProbe : public TPrintPDF {
 public:
  WriterProbe(TComponent* Owner, bool& Freed) : TPrintPDF(Owner), FFreed(Freed) {}
  ~WriterProbe() override { FFreed = true; }

 private:
  // A reference, so that the destructor can report to a flag that outlives the writer. The flag
  // must therefore be declared outside the scope in which the owner dies.
  bool& FFreed;
};

TEST_F(DocumentTest, AnOwnerFreesItsWriter) {
  bool freed = false;
  {
    TComponent owner(nullptr);
    // Nothing here deletes the probe: passing the owner to the constructor registers it, as the
    // count of 1 shows, and the owner's destructor at the closing brace has to free it.
    new WriterProbe(&owner, freed);
    EXPECT_EQ(owner.ComponentCount(), 1);
    EXPECT_FALSE(freed);
  }
  EXPECT_TRUE(freed);
}

// Each property goes into its own line of object 1, with "\", "(" and ")"
// escaped and every other byte, high ones included, as it is.
TEST_F(DocumentTest, InformationLinesCarryThePropertiesEscaped) {
  struct Case {
    const char* Name;
    std::function<void(TPrintPDF&)> Set;
    int Line;  // in object 1, counting its opening line as 0
    std::string Expected;
  };
  const Case cases[] = {
      {"lone open parenthesis", [](TPrintPDF& w) { w.SetTITLE("("); }, 8, "/Title (\\()"},
      {"backslash doubled", [](TPrintPDF& w) { w.SetTITLE("a\\b"); }, 8, "/Title (a\\\\b)"},
      {"balanced parentheses", [](TPrintPDF& w) { w.SetTITLE("(x)"); }, 8, "/Title (\\(x\\))"},
      {"high bytes unchanged", [](TPrintPDF& w) { w.SetTITLE("Ma\xe7 \xff"); }, 8, "/Title (Ma\xe7 \xff)"},
      {"producer", [](TPrintPDF& w) { w.SetProducer("Norvane)"); }, 2, "/Producer (Norvane\\))"},
      {"author", [](TPrintPDF& w) { w.SetAuthor("Dayloom, [https://x/]"); }, 3,
       "/Author (Dayloom, [https://x/])"},
      {"creator", [](TPrintPDF& w) { w.SetCreator("Dayloom"); }, 5, "/Creator (Dayloom)"},
      {"keywords", [](TPrintPDF& w) { w.SetKeywords("k\\"); }, 6, "/Keywords (k\\\\)"},
      {"subject", [](TPrintPDF& w) { w.SetSubject("s"); }, 7, "/Subject (s)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // The setter has to run before BeginDoc, since the information object is written there and
    // later changes to these properties are not seen.
    const std::string pdf = MakeDocument({}, c.Set);
    const auto lines = Lines(ObjectText(pdf, 1));
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[static_cast<std::size_t>(c.Line)], c.Expected);
    EXPECT_EQ(lines[9], "/ModDate ()");
    std::string why;
    // Escaping lengthens object 1 and so moves each object after it. "(" becomes "\(", one byte
    // more, and the table has to follow.
    EXPECT_TRUE(OffsetsAreRight(pdf, &why)) << why;
  }
}

TEST_F(DocumentTest, TheCreationDateIsFourteenZeroFilledDigits) {
  struct Case {
    LocalDateTime Time;
    const char* Expected;
  };
  const Case cases[] = {
      {{2025, 3, 9, 23, 4, 5}, "/CreationDate (D:20250309230405)"},
      {{2024, 1, 1, 9, 5, 7}, "/CreationDate (D:20240101090507)"},
      {{1999, 12, 31, 0, 0, 0}, "/CreationDate (D:19991231000000)"},
  };
  for (const Case& c : cases) {
    SetClock([&c] { return c.Time; });
    EXPECT_EQ(Lines(ObjectText(MakeDocument({}), 1))[4], c.Expected);
  }
}

// Properties of the information object are read at BeginDoc, the page
// size again at EndDoc.
TEST_F(DocumentTest, PropertiesAreReadWhenTheirObjectIsWritten) {
  // The writer is driven by hand because the setters have to fall between BeginDoc and EndDoc. The
  // title keeps its earlier value while the page, object 21 when there are no pictures, takes the
  // swapped size.
  auto writer = NewWriter();
  writer->SetTITLE("before");
  writer->BeginDoc();
  writer->SetTITLE("after");
  writer->SetPageWidth(792);
  writer->SetPageHeight(612);
  writer->EndDoc();
  const std::string pdf = ReadFile(Output());
  EXPECT_EQ(Lines(ObjectText(pdf, 1))[8], "/Title (before)");
  EXPECT_EQ(Lines(ObjectText(pdf, 21))[3], "/MediaBox [ 0 0 792 612]");
}

TEST_F(DocumentTest, TheLengthObjectCountsTheContentBytes) {
  const std::string pdf = MakeDocument([](TPrintPDF& w) {
    w.DrawLine(1, 2, 3, 4);
    w.TextOut(5, 6, "seven");
  });
  const std::string content = ContentStream(pdf);
  // PDF counts y from the bottom, so each y is taken from the page height: 792 - 2 = 790, 792 - 4
  // = 788 and 792 - 6 = 786. Face 4 is named /F5, as the resource names start at 1.
  EXPECT_EQ(content,
            "1 w\r\n1 790 m\r\n3 788 l\r\nS\r\n"
            "BT\r\n/F5 12 Tf\r\n5 786 Td\r\n(seven) Tj\r\nET\r\n");
  // The line drawing takes 5 + 9 + 9 + 3 = 26 bytes and the text 4 + 11 + 10 + 12 + 4 = 41, each
  // CR LF counted as two, which makes 67.
  EXPECT_EQ(Lines(ObjectText(pdf, 3))[1], "67");
  // The data's last CR LF is the only line end before "endstream".
  EXPECT_NE(pdf.find("ET\r\nendstream\r\n"), std::string::npos);
}

// With n pictures the images are objects 21 to 20 + n, the page and the
// catalog follow them, and every reference and offset agrees.
TEST_F(DocumentTest, ObjectsAreNumberedAroundThePictures) {
  struct Case {
    int Pictures;
    const char* Kid;
    const char* Size;
    const char* Root;
  };
  const Case cases[] = {
      {0, "21 0 R", "<< /Size 23", "/Root 22 0 R"},
      {1, "22 0 R", "<< /Size 24", "/Root 23 0 R"},
      {12, "33 0 R", "<< /Size 35", "/Root 34 0 R"},
  };
  TBitmap tile = MakePicture(2, 2, Grey);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Pictures);
    const std::string pdf = MakeDocument([&](TPrintPDF& w) {
      // The same bitmap is drawn each time, and each Draw still gets an image object of its own:
      // twelve draws give objects 21 to 32.
      for (int k = 0; k < c.Pictures; ++k) w.Draw(10 * k, 0, tile);
    });
    std::string why;
    EXPECT_TRUE(OffsetsAreRight(pdf, &why)) << why;
    EXPECT_EQ(Lines(ObjectText(pdf, 19))[3], c.Kid);
    // /Size is one more than the highest object number, because the table also counts object 0.
    // With 12 pictures the catalog is object 34 and the size 35.
    EXPECT_NE(pdf.find(std::string("trailer\r\n") + c.Size + "\r\n" + c.Root + "\r\n/Info 1 0 R\r\n>>\r\n"),
              std::string::npos);

    const auto resources = Lines(ObjectText(pdf, 20));
    // Without pictures the resources take 22 lines, and each picture adds one. The picture names
    // start at index 3, after the /XObject line, hence 2 + k below.
    ASSERT_EQ(resources.size(), 22u + static_cast<std::size_t>(c.Pictures));
    for (int k = 1; k <= c.Pictures; ++k) {
      EXPECT_EQ(resources[2 + static_cast<std::size_t>(k)],
                "/Im" + std::to_string(k) + " " + std::to_string(20 + k) + " 0 R");
      EXPECT_EQ(Lines(ObjectText(pdf, 20 + k))[8], "/Name /Im" + std::to_string(k));
    }
    const auto page = Lines(ObjectText(pdf, 21 + c.Pictures));
    EXPECT_EQ(page[1], "<< /Type /Page");
    EXPECT_EQ(page[2], "/Parent 19 0 R");
    EXPECT_EQ(page[5], "/Resources 20 0 R");
    const auto catalog = Lines(ObjectText(pdf, 22 + c.Pictures));
    EXPECT_EQ(catalog[1], "<< /Type /Catalog");
    EXPECT_EQ(catalog[3], "/Outlines 4 0 R");
    EXPECT_EQ(Lines(ObjectText(pdf, 19))[5], "/Count 1");
  }
}

TEST_F(DocumentTest, EveryTableEntryIsTwentyBytesAndPointsAtItsObject) {
  TBitmap big = MakePicture(300, 200, [](int x, int y) {
    return std::array<std::uint8_t, 3>{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7};
  });
  const std::string pdf = MakeDocument([&](TPrintPDF& w) {
    for (int k = 0; k < 3; ++k) w.Draw(0, 0, big);
  });
  const std::size_t table = pdf.rfind("\r\nxref\r\n") + 2;
  const auto lines = Lines(std::string_view(pdf).substr(table));
  for (std::size_t i = 2; i < 2 + 26; ++i) {
    EXPECT_EQ(lines[i].size(), 18u) << lines[i];
    // The first ten characters are the offset. Object 0 heads the list of free entries and has
    // generation 65535; the others are in use with generation 0.
    EXPECT_EQ(lines[i].substr(10), i == 2 ? " 65535 f" : " 00000 n");
  }
  // Object 1 starts right after the ten header bytes. Both offsets checked here lie ahead of the
  // pictures, so the pictures cannot move them.
  EXPECT_EQ(lines[3], "0000000010 00000 n");
  EXPECT_EQ(lines[4], "0000000189 00000 n");
  std::string why;
  EXPECT_TRUE(OffsetsAreRight(pdf, &why)) << why;
}

// The first document leaves a rectangle and a picture behind. If either survived BeginDoc, the
// second would have extra content or an object 21 that is an image, and would differ from the
// empty document.
TEST_F(DocumentTest, ASecondDocumentStartsAfresh) {
  auto writer = NewWriter();
  TBitmap tile(3, 3);
  writer->BeginDoc();
  writer->DrawRectangle(1, 2, 3, 4);
  writer->Draw(0, 0, tile);
  writer->EndDoc();

  writer->BeginDoc();
  EXPECT_EQ(writer->PageNumber(), 1);
  writer->EndDoc();

  EXPECT_EQ(ReadFile(Output()), EmptyDocumentGolden());
}

TEST_F(DocumentTest, DrawingBeforeBeginDocLeavesNoTrace) {
  auto writer = NewWriter();
  writer->DrawLine(1, 1, 2, 2);
  writer->TextOut(1, 1, "lost");
  writer->BeginDoc();
  writer->EndDoc();
  EXPECT_EQ(ReadFile(Output()), EmptyDocumentGolden());
}

TEST_F(DocumentTest, EndDocNeedsAnOpenDocument) {
  auto writer = NewWriter();
  EXPECT_THROW(writer->EndDoc(), EInvalidOperation);
  EXPECT_FALSE(testing_support::FileExists(Output()));

  writer->BeginDoc();
  writer->EndDoc();
  // Caught by hand instead of with EXPECT_THROW, because the message is checked too: it has to
  // name BeginDoc, the call that was left out.
  try {
    writer->EndDoc();
    FAIL() << "a second EndDoc was accepted";
  } catch (const EInvalidOperation& e) {
    EXPECT_NE(std::string(e.what()).find("BeginDoc"), std::string::npos) << e.what();
  }
  // A refused EndDoc must leave the writer usable, so a new document can still be opened and
  // closed.
  writer->BeginDoc();
  EXPECT_NO_THROW(writer->EndDoc());
}

// The de_DE registration of this program is only worth its time if the
// comma-decimal locale really is in force there.
TEST(LocaleTest, TheEnvironmentsLocaleIsInForce) {
  const char* requested = std::getenv("LC_ALL");
  // The null test comes first, since a std::string must not be built from a null pointer.
  if (requested == nullptr || std::string(requested) != "de_DE.UTF-8") GTEST_SKIP() << "plain locale run";
  // The C library and the C++ streams each keep a locale of their own, and setting one need not
  // set the other, so both decimal points are checked.
  EXPECT_STREQ(std::localeconv()->decimal_point, ",");
#ifndef _WIN32
  EXPECT_EQ(std::use_facet<std::numpunct<char>>(std::locale()).decimal_point(), ',');
#endif
}

}  // namespace
