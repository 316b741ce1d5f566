// TextOut in code pages other than 1252: which texts get an embedded font,
// how its objects are numbered into the document, what the embedded
// subset holds, and the texts that keep their bytes. The fonts are those
// that scripts/deps installs (which wine's GDI finds too). The outside
// reader qpdf and the subset's check with HarfBuzz are Linux's.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

#ifndef _WIN32
#include "platform/posix/shaping_face.h"
#endif
#include "platform/code_page.h"
#include "tests/pdf/pdf_test_support.h"

namespace {

using pdf_testing::ContentStream;
using pdf_testing::MakePicture;
using pdf_testing::OffsetsAreRight;
using pdf_testing::WriterTest;
using testing_support::Grey;
using testing_support::Lines;
using testing_support::ObjectText;
using testing_support::ReadFile;
using testing_support::ScopedEnv;
using testing_support::TempFolder;
using testing_support::WriteFile;
using LineList = std::vector<std::string>;

using EmbeddedTextTest = WriterTest;

// Whether qpdf finds the document whole; Linux only, true elsewhere.
void ExpectQpdfFindsNoFault(const std::string& Pdf, const TempFolder& Folder) {
#ifndef _WIN32
  const std::string log = Folder.File("qpdf.log");
  EXPECT_EQ(std::system(("qpdf --check '" + Pdf + "' >'" + log + "' 2>&1").c_str()), 0) << ReadFile(log);
#else
  (void)Pdf;
  (void)Folder;
#endif
}

void Text(TPrintPDF& Writer, int CodePage, int Face, const std::string& Bytes) {
  Writer.SetCodePage(CodePage);
  Writer.Font().Face = static_cast<std::uint8_t>(Face);
  Writer.Font().Size = 16;
  Writer.TextOut(24, 92, Bytes);
}

TEST_F(EmbeddedTextTest, TextsThatNeedNoFontKeepTheirBytes) {
  struct Case {
    const char* Name;
    int CodePage;
    int Face;
    const char* Bytes;
  };
  const Case cases[] = {
      {"plain ASCII in code page 1251", 1251, 1, "May (2024)"},
      {"plain ASCII in code page 932", 932, 1, "12 2024"},
      {"code page 1252", 1252, 1, "f\xe9vrier"},
      {"Symbol draws its own signs", 1251, 12, "\xe0\xe1"},
      {"ZapfDingbats too", 1250, 13, "\xb3"},
      {"a code page the system cannot convert", 4242, 1, "\xe0\xe1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string western = MakeDocument([&c](TPrintPDF& w) { Text(w, 1252, c.Face, c.Bytes); });
    const std::string pdf = MakeDocument([&c](TPrintPDF& w) { Text(w, c.CodePage, c.Face, c.Bytes); });
    EXPECT_EQ(pdf, western);
    EXPECT_EQ(pdf.find("/FE1"), std::string::npos);
  }
}

// UTF-8 (code page 65001) that code page 1252 holds goes into the page as
// its code page 1252 bytes in the standard font, as the same text in code
// page 1252 does.
TEST_F(EmbeddedTextTest, Utf8ThatCodePage1252HoldsGoesInAsItsBytes) {
  const std::string western = MakeDocument([](TPrintPDF& w) { Text(w, 1252, 1, "f\xe9vrier 2025"); });
  EXPECT_EQ(MakeDocument([](TPrintPDF& w) { Text(w, Utf8CodePage, 1, "f\u00e9vrier 2025"); }), western);
  const std::string polish = MakeDocument([](TPrintPDF& w) { Text(w, Utf8CodePage, 1, "wrzesie\u0144"); });
  EXPECT_NE(polish.find("/FE1 16 Tf"), std::string::npos);
}

// U+E000, a private-use character, is the first of code page 932's
// user-defined characters (F0 40); no installed font has it. Its text
// keeps its bytes; the text beside it that a font has gets the font.
TEST_F(EmbeddedTextTest, ATextWithACharacterNoFontHasKeepsItsBytes) {
  const std::string pdf = MakeDocument([](TPrintPDF& w) {
    Text(w, 932, 1, "\x93\xfa\xf0\x40");
    Text(w, 932, 1, "\x93\xfa");
  });
  const LineList content = Lines(ContentStream(pdf));
  ASSERT_GE(content.size(), 8u);
  EXPECT_EQ(LineList(content.begin(), content.begin() + 5),
            (LineList{"BT", "/F2 16 Tf", "24 700 Td", "(\x93\xfa\xf0\x40) Tj", "ET"}));
  EXPECT_EQ(content[5], "q");  // IPAGothic has no bold: faked
  EXPECT_EQ(content[7], "/FE1 16 Tf");
  std::string why;
  EXPECT_TRUE(OffsetsAreRight(pdf, &why)) << why;
  ExpectQpdfFindsNoFault(Output(), Folder());
}

// Polish (code page 1250) in Liberation Sans Bold and Arabic (1256) in
// DejaVu Sans Bold: five objects each right after the fourteen standard
// fonts (19 to 23, 24 to 28), and everything after them moves up by ten.
TEST_F(EmbeddedTextTest, EmbeddedFontsComeAfterTheStandardFontsAndTheRestMovesUp) {
  static TBitmap tile = MakePicture(2, 1, Grey);
  const std::string pdf = MakeDocument([](TPrintPDF& w) {
    Text(w, 1250, 1, "\x9croda");
    w.Draw(18, 101, tile);
    Text(w, 1256, 1, "\xc7\xe1\xc3\xcd\xcf");  // al-ahad, Sunday
    Text(w, 1250, 1, "pi\xb9tek");
  });
  std::string why;
  EXPECT_TRUE(OffsetsAreRight(pdf, &why)) << why;
  const auto opening = [&pdf](int Number) { return Lines(ObjectText(pdf, Number)).at(1); };
  const char* const kinds[] = {"<< /Type /Font", "<< /Type /Font", "<< /Type /FontDescriptor", "<< /Length", "<< /Length"};
  for (int k = 0; k < 10; ++k) EXPECT_EQ(opening(19 + k).rfind(kinds[k % 5], 0), 0u) << "object " << 19 + k;
  EXPECT_NE(ObjectText(pdf, 19).find("LiberationSans-Bold\r\n"), std::string::npos);
  EXPECT_NE(ObjectText(pdf, 24).find("DejaVuSans-Bold\r\n"), std::string::npos);
  EXPECT_EQ(opening(29), "<< /Type /Pages");
  const LineList resources = Lines(ObjectText(pdf, 30));
  EXPECT_EQ(LineList(resources.begin() + 1, resources.end()),
            (LineList{"<< /ProcSet [ /PDF /Text /ImageC]", "/XObject << ", "/Im1 31 0 R", ">>", "/Font << ", "/F1 5 0 R ",
                      "/F2 6 0 R ", "/F3 7 0 R ", "/F4 8 0 R ", "/F5 9 0 R ", "/F6 10 0 R ", "/F7 11 0 R ",
                      "/F8 12 0 R ", "/F9 13 0 R ", "/F10 14 0 R ", "/F11 15 0 R ", "/F12 16 0 R ", "/F13 17 0 R ",
                      "/F14 18 0 R ", "/FE1 19 0 R ", "/FE2 24 0 R ", ">>", ">>", "endobj"}));
  EXPECT_NE(ObjectText(pdf, 29).find("\r\n32 0 R\r\n"), std::string::npos);
  EXPECT_NE(ObjectText(pdf, 32).find("/Resources 30 0 R"), std::string::npos);
  EXPECT_NE(ObjectText(pdf, 33).find("/Pages 29 0 R"), std::string::npos);
  EXPECT_NE(pdf.find("trailer\r\n<< /Size 34\r\n/Root 33 0 R\r\n"), std::string::npos);

  const LineList content = Lines(ContentStream(pdf));
  EXPECT_EQ(LineList(content.begin(), content.begin() + 3), (LineList{"BT", "/FE1 16 Tf", "24 700 Td"}));
  ExpectQpdfFindsNoFault(Output(), Folder());
}

#ifndef _WIN32
// The program embedded is a TrueType font that keeps each drawn glyph
// under its id in the full face, with its outline, and drops the outlines
// of the glyphs not drawn.
TEST_F(EmbeddedTextTest, TheSubsetKeepsTheDrawnGlyphsUnderTheirIds) {
  const char* text = "\x9croda";  // "środa"
  const std::string pdf = MakeDocument([text](TPrintPDF& w) { Text(w, 1250, 1, text); });
  const std::string program = ObjectText(pdf, 23);
  const std::size_t start = program.find("stream\r\n") + 8;
  const std::size_t end = program.rfind("\r\nendstream");
  ASSERT_LT(start, end);
  WriteFile(Folder().File("subset.ttf"), program.substr(start, end - start));

  const std::optional<TFontFile> full = FindFontFile({{"Liberation Sans"}, TFontKind::SansSerif, true, false, 0, true});
  ASSERT_TRUE(full.has_value());
  const auto fullFace = TShapingFace::Load(full->Path);
  const auto subset = TShapingFace::Load(Folder().File("subset.ttf"));
  ASSERT_NE(fullFace, nullptr);
  ASSERT_NE(subset, nullptr);
  EXPECT_LT(end - start, std::filesystem::file_size(full->Path) / 4);

  const TShapedText drawn = fullFace->Shape("\u015broda");
  std::set<std::uint32_t> drawnIds;
  for (const TShapedGlyph& glyph : drawn) drawnIds.insert(glyph.Glyph);
  const std::uint32_t unused = fullFace->Shape("Q").at(0).Glyph;
  const auto hasOutline = [](const TShapingFace& Face, std::uint32_t Glyph) {
    hb_glyph_extents_t extents{};
    return hb_font_get_glyph_extents(Face.Font(), Glyph, &extents) && extents.width != 0;
  };
  for (const std::uint32_t glyph : drawnIds) {
    EXPECT_TRUE(hasOutline(*subset, glyph)) << glyph;
    EXPECT_EQ(hb_font_get_glyph_h_advance(subset->Font(), glyph), hb_font_get_glyph_h_advance(fullFace->Font(), glyph));
    EXPECT_NE(ContentStream(pdf).find([glyph] {
      char hex[5];
      std::snprintf(hex, sizeof hex, "%04X", glyph);
      return std::string(hex);
    }()), std::string::npos);
  }
  EXPECT_TRUE(hasOutline(*fullFace, unused));
  EXPECT_FALSE(hasOutline(*subset, unused));
}
#endif

// Bold is faked (fill and stroke) only where the face found has no bold
// letters: IPAGothic for Japanese has none, Liberation Sans has.
TEST_F(EmbeddedTextTest, BoldIsFakedOnlyWhereTheFaceHasNoBold) {
  struct Case {
    int CodePage;
    int Face;
    const char* Bytes;
    bool Faked;
  };
  const Case cases[] = {
      {932, 1, "\x93\xfa", true},     // Helvetica-Bold asked for
      {932, 0, "\x93\xfa", false},    // Helvetica
      {1250, 1, "\x9croda", false},   // Liberation Sans Bold
      {1250, 3, "\x9croda", false},   // Liberation Sans Bold Italic
  };
  for (const Case& c : cases) {
    const std::string content = ContentStream(MakeDocument([&c](TPrintPDF& w) { Text(w, c.CodePage, c.Face, c.Bytes); }));
    EXPECT_EQ(content.find("2 Tr\r\n") != std::string::npos, c.Faked) << c.CodePage << " face " << c.Face;
    EXPECT_EQ(content.rfind("q\r\n", 0) == 0, c.Faked);
  }
}

// Fonts are read where they are installed and never copied anywhere: the
// document's folder holds only the document, the temporary folder nothing.
TEST_F(EmbeddedTextTest, NoFileIsWrittenButTheDocument) {
  TempFolder temporary;
#ifdef _WIN32
  const ScopedEnv tmp("TMP", temporary.Path());
  const ScopedEnv temp("TEMP", temporary.Path());
#else
  const ScopedEnv tmpdir("TMPDIR", temporary.Path());
#endif
  MakeDocument([](TPrintPDF& w) {
    Text(w, 1250, 1, "\x9croda");
    Text(w, 932, 1, "\x93\xfa");
  });
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temporary.Path()), {}), 0);
  std::vector<std::string> entries;
  for (const auto& entry : std::filesystem::directory_iterator(Folder().Path()))
    entries.push_back(entry.path().filename().string());
  EXPECT_EQ(entries, std::vector<std::string>{"out.pdf"});
}

}  // namespace
