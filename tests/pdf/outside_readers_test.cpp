// Real PDF readers accept what the writer makes: qpdf finds no fault in
// the structure, and pdftotext reads the drawn texts back.

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/pdf/pdf_test_support.h"

namespace {

using testing_support::Grey;
using testing_support::RunTool;

using pdf_testing::MakePicture;
using pdf_testing::WriterTest;
using testing_support::ReadFile;

using OutsideReadersTest = WriterTest;


// A page like the calendar's: frame twice, title, weekday names, a grid
// with numbers and, when asked, twelve weekend tiles.
void DrawCalendarLikePage(TPrintPDF& Writer, bool Tiles) {
  static TBitmap tile = MakePicture(105, 137, Grey);
  Writer.SetLineWidth(1);
  Writer.DrawRectangle(12, 12, 780, 600);
  Writer.DrawRectangle(12, 12, 780, 600);
  Writer.Font().Face = 1;
  Writer.Font().Size = 36;
  Writer.TextOut(250, 50, "May 2024 (draft) \\ \xe9t\xe9");
  Writer.Font().Size = 16;
  const char* const days[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
  for (int k = 0; k < 7; ++k) Writer.TextOut(108 * k + 24, 92, days[k]);
  for (int i = 0; i < 7; ++i) {
    for (int r = 1; r <= 6; ++r) {
      const int left = 18 + 108 * i;
      const int top = 100 + 82 * (r - 1);
      if (Tiles && i >= 5) Writer.Draw(left, top + 1, tile);
      Writer.DrawRectangle(left, top, left + 108, top + 82);
      const int day = 7 * (r - 1) + i + 1 - 2;
      Writer.TextOut(108 * i + 24, top + 20, day >= 1 && day <= 31 ? std::to_string(day) : "");
    }
  }
}

TEST_F(OutsideReadersTest, QpdfFindsNoFault) {
  struct Case {
    const char* Name;
    std::function<void(TPrintPDF&)> Draw;
  };
  const Case cases[] = {
      {"empty document", {}},
      {"drawn page", [](TPrintPDF& w) { DrawCalendarLikePage(w, false); }},
      {"page with twelve pictures", [](TPrintPDF& w) { DrawCalendarLikePage(w, true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    MakeDocument(c.Draw, [](TPrintPDF& w) {
      w.SetPageWidth(792);
      w.SetPageHeight(612);
      w.SetTITLE("Calendar (by) Dayloom");
    });
    const std::string log = Folder().File("qpdf.log");
    EXPECT_TRUE(RunTool("qpdf --check '" + Output() + "'", log)) << ReadFile(log);
    EXPECT_NE(ReadFile(log).find("No syntax or stream encoding errors found"), std::string::npos) << ReadFile(log);
  }
}

TEST_F(OutsideReadersTest, PdftotextReadsTheDrawnTextsBack) {
  MakeDocument([](TPrintPDF& w) { DrawCalendarLikePage(w, true); }, [](TPrintPDF& w) {
    w.SetPageWidth(792);
    w.SetPageHeight(612);
  });
  const std::string text = Folder().File("page.txt");
  const std::string log = Folder().File("pdftotext.log");
  ASSERT_TRUE(RunTool("pdftotext -enc UTF-8 '" + Output() + "' '" + text + "'", log)) << ReadFile(log);
  const std::string found = ReadFile(text);
  EXPECT_NE(found.find("May 2024 (draft) \\ \xc3\xa9t\xc3\xa9"), std::string::npos) << found;
  EXPECT_NE(found.find("Wednesday"), std::string::npos) << found;
  EXPECT_NE(found.find("31"), std::string::npos) << found;
}

}  // namespace
