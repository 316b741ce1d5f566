// The object table on its own: numbers handed out in the order they are
// reserved, objects written in any order once reserved, each object's
// offset, the cross-reference table and trailer, a document handed to its
// file as it goes, and the calls out of order that it refuses.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "pdf/object_table.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "tests/pdf/pdf_test_support.h"

namespace {

using pdf_testing::OffsetsAreRight;
using testing_support::MessageOf;
using testing_support::ReadFile;
using testing_support::TempFolder;

// Object Number with the one line Body.
void WriteObject(TObjectTable& Objects, int Number, const std::string& Body) {
  WriteLine(Objects.Begin(Number), Body);
  Objects.End();
}

// Two objects written in order: the header's 10 bytes, then object 1 at 10
// ("1 0 obj", "(one)", "endobj": 24 bytes), object 2 at 34, the table at 58.
const char* const TwoObjects =
    "%PDF-1.4\r\n"
    "1 0 obj\r\n(one)\r\nendobj\r\n"
    "2 0 obj\r\n(two)\r\nendobj\r\n"
    "xref\r\n"
    "0 3\r\n"
    "0000000000 65535 f\r\n"
    "0000000010 00000 n\r\n"
    "0000000034 00000 n\r\n"
    "trailer\r\n"
    "<< /Size 3\r\n"
    "/Root 2 0 R\r\n"
    "/Info 1 0 R\r\n"
    ">>\r\n"
    "startxref\r\n"
    "58\r\n"
    "%%EOF\r\n";

TEST(ObjectTableTest, NumbersGoOutFromOneInTheOrderReserved) {
  TObjectTable objects;
  objects.Start();
  EXPECT_EQ(objects.Count(), 0);
  EXPECT_EQ(objects.Reserve(), 1);
  EXPECT_EQ(objects.Reserve(), 2);
  WriteObject(objects, 2, "(two)");
  EXPECT_EQ(objects.Reserve(), 3);
  EXPECT_EQ(objects.Count(), 3);
}

TEST(ObjectTableTest, ObjectsWrittenInOrderGiveTheirOffsetsAndTheTable) {
  TObjectTable objects;
  objects.Start();
  const int info = objects.Reserve();
  const int root = objects.Reserve();
  WriteObject(objects, info, "(one)");
  WriteObject(objects, root, "(two)");
  EXPECT_EQ(objects.Offset(1), 10u);
  EXPECT_EQ(objects.Offset(2), 34u);
  objects.WriteXrefAndTrailer(root, info);
  EXPECT_EQ(objects.Buffered(), TwoObjects);
}

// A page tree names pages written after it: objects reserved earlier are
// written later, and the table lists each by its number at its own offset.
TEST(ObjectTableTest, ObjectsWrittenOutOfOrderAreListedByNumber) {
  TObjectTable objects;
  objects.Start();
  const int tree = objects.Reserve();
  const int page = objects.Reserve();
  const int catalog = objects.Reserve();
  WriteObject(objects, catalog, "(three)");  // 10: 26 bytes
  WriteObject(objects, page, "(two)");       // 36: 24 bytes
  WriteObject(objects, tree, "(one)");       // 60: 24 bytes
  EXPECT_EQ(objects.Offset(tree), 60u);
  EXPECT_EQ(objects.Offset(page), 36u);
  EXPECT_EQ(objects.Offset(catalog), 10u);
  objects.WriteXrefAndTrailer(catalog, tree);
  const std::string pdf(objects.Buffered());
  EXPECT_EQ(pdf.substr(84),
            "xref\r\n"
            "0 4\r\n"
            "0000000000 65535 f\r\n"
            "0000000060 00000 n\r\n"
            "0000000036 00000 n\r\n"
            "0000000010 00000 n\r\n"
            "trailer\r\n"
            "<< /Size 4\r\n"
            "/Root 3 0 R\r\n"
            "/Info 1 0 R\r\n"
            ">>\r\n"
            "startxref\r\n"
            "84\r\n"
            "%%EOF\r\n");
  std::string why;
  EXPECT_TRUE(OffsetsAreRight(pdf, &why)) << why;
}

// The bytes handed to the file leave the buffer, and the offsets go on
// counting from them: the file is the document made all in memory.
TEST(ObjectTableTest, ADocumentWrittenOutAsItGoesIsTheSameDocument) {
  TempFolder folder;
  const std::string path = folder.File("out.pdf");
  TObjectTable objects;
  objects.Start();
  {
    TAtomicFile file(path);
    WriteObject(objects, objects.Reserve(), "(one)");
    objects.WriteOut(file);
    EXPECT_EQ(objects.Buffered(), "");
    WriteObject(objects, objects.Reserve(), "(two)");
    EXPECT_EQ(objects.Offset(2), 34u);
    objects.WriteXrefAndTrailer(2, 1);
    objects.WriteOut(file);
    file.Commit();
  }
  EXPECT_EQ(ReadFile(path), TwoObjects);
}

// Start forgets the document before: numbers and offsets begin again.
TEST(ObjectTableTest, StartBeginsAgainAtObjectOneAndOffsetTen) {
  TObjectTable objects;
  objects.Start();
  WriteObject(objects, objects.Reserve(), "(earlier)");
  objects.Reserve();
  objects.Start();
  EXPECT_EQ(objects.Count(), 0);
  EXPECT_EQ(objects.Buffered(), "%PDF-1.4\r\n");
  const int info = objects.Reserve();
  const int root = objects.Reserve();
  WriteObject(objects, info, "(one)");
  WriteObject(objects, root, "(two)");
  objects.WriteXrefAndTrailer(root, info);
  EXPECT_EQ(objects.Buffered(), TwoObjects);
}

// Each of these would give a table that points at the wrong bytes.
TEST(ObjectTableTest, CallsOutOfOrderAreRefused) {
  struct Case {
    const char* Name;
    std::function<void(TObjectTable&)> Calls;  // after Start and two numbers reserved
    const char* Message;
  };
  const Case cases[] = {
      {"a number not reserved", [](TObjectTable& o) { o.Begin(3); }, "Object 3 is not reserved"},
      {"number 0", [](TObjectTable& o) { o.Begin(0); }, "Object 0 is not reserved"},
      {"an object twice", [](TObjectTable& o) { WriteObject(o, 1, "(a)"); o.Begin(1); }, "Object 1 is written twice"},
      {"one object inside another", [](TObjectTable& o) { o.Begin(1); o.Begin(2); }, "Object 2 begun inside object 1"},
      {"End without Begin", [](TObjectTable& o) { o.End(); }, "End without an object begun"},
      {"the offset of an object not written", [](TObjectTable& o) { o.Offset(1); }, "Object 1 is not written"},
      {"a table with an object not written",
       [](TObjectTable& o) {
         WriteObject(o, 2, "(b)");
         o.WriteXrefAndTrailer(2, 2);
       },
       "Object 1 is not written"},
      {"a table inside an object",
       [](TObjectTable& o) {
         WriteObject(o, 2, "(b)");
         o.Begin(1);
         o.WriteXrefAndTrailer(2, 2);
       },
       "Object 1 is not ended"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TObjectTable objects;
    objects.Start();
    objects.Reserve();
    objects.Reserve();
    EXPECT_EQ(MessageOf<EInvalidOperation>([&] { c.Calls(objects); }), c.Message);
  }
}

}  // namespace
