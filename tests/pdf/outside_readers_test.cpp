// Real PDF readers accept what the writer makes: qpdf finds no fault in
// the structure, and pdftotext reads the drawn texts back.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/code_page.h"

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

// The lines pdftotext reads from Pdf, without the direction marks it puts
// around right-to-left runs and without the page's form feed.
std::vector<std::string> PdftotextLines(const std::string& Pdf, const testing_support::TempFolder& Folder) {
  const std::string text = Folder.File("page.txt");
  const std::string log = Folder.File("pdftotext.log");
  if (!RunTool("pdftotext -enc UTF-8 '" + Pdf + "' '" + text + "'", log)) return {ReadFile(log)};
  std::string found = ReadFile(text);
  for (const std::string_view mark : {"\u202a", "\u202b", "\u202c", "\f"})
    for (std::size_t at; (at = found.find(mark)) != std::string::npos;) found.erase(at, mark.size());
  std::vector<std::string> lines;
  for (std::size_t start = 0, end; start < found.size(); start = end + 1) {
    end = std::min(found.find('\n', start), found.size());
    if (end > start) lines.push_back(found.substr(start, end - start));
  }
  return lines;
}

// Texts in UTF-8 copy back as the very characters they had, whatever
// glyphs shaping made of them: a ZWNJ that HarfBuzz draws with the space's
// glyph on a page that also has a real space, Yiddish letters with points
// that the font draws as one ligature each, a Devanagari vowel sign drawn
// before its consonant, Arabic lam-alef.
TEST_F(OutsideReadersTest, PdftotextCopiesEachTextAsTheCharactersItHad) {
  const std::vector<std::string> texts = {
      "\u0698\u0627\u0646\u0648\u06cc\u0647 2025",                          // Persian January, with a space
      "\u0633\u0647\u200c\u0634\u0646\u0628\u0647",                          // Persian Tuesday, with a ZWNJ
      "\u05e4\u05bf\u05e8\u05f2\u05b7\u05d8\u05d9\u05e7",                    // Yiddish Friday
      "\u05de\u05d0\u05b8\u05e0\u05d8\u05d9\u05e7",                          // Yiddish Monday
      "\u0930\u0935\u093f\u0935\u093e\u0930",                                // Hindi Sunday
      "\u0627\u0644\u062b\u0644\u0627\u062b\u0627\u0621",                    // Arabic Tuesday, with lam-alef
  };
  MakeDocument([&texts](TPrintPDF& w) {
    w.SetCodePage(Utf8CodePage);
    w.Font().Face = 1;
    w.Font().Size = 16;
    for (std::size_t i = 0; i < texts.size(); ++i) w.TextOut(100, 100 + 60 * static_cast<int>(i), texts[i]);
  });
  EXPECT_EQ(PdftotextLines(Output(), Folder()), texts);
  EXPECT_NE(ReadFile(Output()).find("/CIDToGIDMap "), std::string::npos);
  const std::string log = Folder().File("qpdf.log");
  EXPECT_TRUE(RunTool("qpdf --check '" + Output() + "'", log)) << ReadFile(log);
}

}  // namespace
