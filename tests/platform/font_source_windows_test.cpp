// The faces the PDF writer embeds on Windows: found through GDI for a
// text and a style, shaped by Uniscribe, and their programs. Under wine
// GDI sees the Linux machine's fonts (those scripts/deps installs), where
// Windows has Arial, Times New Roman and Courier New: either family of
// the same widths is right.

#include "platform/font_source.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/windows/font_tables.h"

namespace {

constexpr TFontStyle BoldSans{TFontKind::SansSerif, true, false};

TEST(FindFontFaceTest, FindsAFaceOfTheStandardFontsWidthsInTheStyle) {
  struct Case {
    const char* Text;
    TFontStyle Style;
    std::set<std::string> PostScriptNames;
    bool Bold;
    bool Italic;
  };
  const Case cases[] = {
      {"\u015broda", BoldSans, {"Arial-BoldMT", "LiberationSans-Bold"}, true, false},
      {"\u0441\u0440\u0435\u0434\u0430", {TFontKind::SansSerif, false, true},
       {"Arial-ItalicMT", "LiberationSans-Italic"}, false, true},
      {"\u03a4\u03b5\u03c4\u03ac\u03c1\u03c4\u03b7", {TFontKind::Serif, true, true},
       {"TimesNewRomanPS-BoldItalicMT", "LiberationSerif-BoldItalic"}, true, true},
      {"\u00e7ar\u015famba", {TFontKind::Monospace, false, false}, {"CourierNewPSMT", "LiberationMono"}, false, false},
      {"\u05e8\u05d1\u05d9\u05e2\u05d9", BoldSans, {"Arial-BoldMT", "LiberationSans-Bold"}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    const std::shared_ptr<const TFontFace> face = FindFontFace(c.Text, c.Style);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(c.PostScriptNames.count(face->Metrics().PostScriptName), 1u) << face->Metrics().PostScriptName;
    EXPECT_EQ(face->Metrics().Bold, c.Bold);
    EXPECT_EQ(face->Metrics().Italic, c.Italic);
  }
}

// Arabic and Japanese are in neither family: another installed face that
// has all their letters stands in.
TEST(FindFontFaceTest, AnotherFaceStandsInForLettersTheFamilyLacks) {
  for (const char* text : {"\u0627\u0644\u0623\u0631\u0628\u0639\u0627\u0621", "\u6c34\u66dc\u65e5"}) {
    const std::shared_ptr<const TFontFace> face = FindFontFace(text, BoldSans);
    ASSERT_NE(face, nullptr) << text;
    for (const TShapedGlyph& glyph : face->Shape(text)) EXPECT_NE(glyph.Glyph, 0u) << text;
  }
}

// Glyphs stand left to right as on the line: a Hebrew word comes out
// reversed, each glyph pointing back to the byte its character starts at;
// after a Latin word the Hebrew one follows it.
TEST(FontFaceTest, RightToLeftRunsComeOutReversed) {
  const auto face = FindFontFace("abc \u05d0\u05d1\u05d2", BoldSans);
  ASSERT_NE(face, nullptr);
  std::vector<std::uint32_t> clusters;
  std::vector<bool> rightToLeft;
  for (const TShapedGlyph& glyph : face->Shape("abc \u05d0\u05d1\u05d2")) {
    clusters.push_back(glyph.Cluster);
    rightToLeft.push_back(glyph.RightToLeft);
  }
  EXPECT_EQ(clusters, (std::vector<std::uint32_t>{0, 1, 2, 3, 8, 6, 4}));
  EXPECT_EQ(rightToLeft, (std::vector<bool>{false, false, false, false, true, true, true}));

  // A text that starts with a Hebrew letter runs right to left as a whole.
  clusters.clear();
  for (const TShapedGlyph& glyph : face->Shape("\u05d0\u05d1 12")) clusters.push_back(glyph.Cluster);
  EXPECT_EQ(clusters.front(), 5u);  // "12" stands leftmost
  EXPECT_EQ(clusters.back(), 0u);
}

// A mark takes no room of its own and belongs to its letter's cluster;
// its offset puts it over the letter.
TEST(FontFaceTest, AMarkSitsOnItsLetter) {
  const char* text = "\u0628\u064e";  // beh with fatha
  const auto face = FindFontFace(text, BoldSans);
  ASSERT_NE(face, nullptr);
  const TShapedText glyphs = face->Shape(text);
  ASSERT_EQ(glyphs.size(), 2u);
  EXPECT_EQ(glyphs[0].XAdvance, 0);  // the fatha, left of its letter in line order
  EXPECT_NE(glyphs[0].XOffset, 0);
  EXPECT_GT(glyphs[1].XAdvance, 0);
  EXPECT_EQ(glyphs[0].Cluster, 0u);
  EXPECT_EQ(glyphs[1].Cluster, 0u);
}

// The program is one TrueType font (never a collection) that keeps every
// drawn glyph under its id with its outline. Where the system cuts the
// face down (Windows), a glyph not drawn has no outline; where it does not
// (wine gives the whole face back), the face goes whole, as the tables a
// PDF reads.
TEST(FontFaceTest, TheProgramKeepsTheDrawnGlyphsUnderTheirIds) {
  const auto face = FindFontFace("\u015b", BoldSans);
  ASSERT_NE(face, nullptr);
  std::vector<std::uint32_t> ids;
  for (const TShapedGlyph& glyph : face->Shape("\u015broda")) ids.push_back(glyph.Glyph);
  const std::uint32_t unused = face->Shape("Q").at(0).Glyph;
  const TFontProgram program = face->Program(ids);

  ASSERT_TRUE(IsSingleTrueTypeFont(program.Bytes));
  const auto head = FontTable(program.Bytes, TableTag("head"));
  const auto loca = FontTable(program.Bytes, TableTag("loca"));
  const auto glyf = FontTable(program.Bytes, TableTag("glyf"));
  ASSERT_TRUE(head && loca && glyf && FontTable(program.Bytes, TableTag("hmtx")) &&
              FontTable(program.Bytes, TableTag("hhea")) && FontTable(program.Bytes, TableTag("maxp")));
  for (const std::uint32_t glyph : ids) {
    const auto outline = GlyphOutline(*head, *loca, *glyf, glyph);
    ASSERT_TRUE(outline.has_value()) << glyph;
    EXPECT_GT(outline->size(), 10u) << glyph;
  }
  const auto notDrawn = GlyphOutline(*head, *loca, *glyf, unused);
  ASSERT_TRUE(notDrawn.has_value());
  if (program.Subset) {
    EXPECT_TRUE(notDrawn->empty());
  } else {
    EXPECT_FALSE(notDrawn->empty());
    EXPECT_FALSE(FontTable(program.Bytes, TableTag("cmap")).has_value());
  }
}

// A font put together from tables reads back table by table, and its
// checksums add up as a font file's must.
TEST(FontTablesTest, AFontMadeOfTablesReadsBack) {
  const std::string font = FontFromTables({{TableTag("loca"), std::string("\0\0\0\4", 4)},
                                           {TableTag("glyf"), "abcd"},
                                           {TableTag("head"), std::string(54, '\1')}});
  ASSERT_TRUE(IsSingleTrueTypeFont(font));
  EXPECT_EQ(FontTable(font, TableTag("glyf")), "abcd");
  EXPECT_EQ(FontTable(font, TableTag("loca")), std::string_view("\0\0\0\4", 4));
  EXPECT_FALSE(FontTable(font, TableTag("cmap")).has_value());
  std::uint32_t sum = 0;
  for (std::size_t at = 0; at < font.size(); at += 4) sum += UnsignedAt(font, at, 4);
  EXPECT_EQ(sum, 0xB1B0AFBAu);
  // Short offsets (head's indexToLocFormat is 0x0101, not 0: long ones).
  const auto head = FontTable(font, TableTag("head"));
  const auto loca = FontTable(font, TableTag("loca"));
  const auto glyf = FontTable(font, TableTag("glyf"));
  EXPECT_EQ(GlyphOutline(*head, *loca, *glyf, 0), std::nullopt);  // one long entry is no glyph
}

TEST(FontTablesTest, AFaceIsFoundInItsCollectionByItsTableDirectory) {
  const std::string first = FontFromTables({{TableTag("glyf"), "aaaa"}});
  const std::string second = FontFromTables({{TableTag("glyf"), "bbbb"}, {TableTag("loca"), "cccc"}});
  std::string collection("ttcf\0\1\0\0\0\0\0\2", 12);
  const auto offset = [](std::size_t Value) {
    return std::string{static_cast<char>(Value >> 24), static_cast<char>(Value >> 16), static_cast<char>(Value >> 8),
                       static_cast<char>(Value)};
  };
  collection += offset(20) + offset(20 + first.size()) + first + second;
  EXPECT_EQ(FaceIndexInCollection(collection, second), 1);
  EXPECT_EQ(FaceIndexInCollection(collection, first), 0);
  EXPECT_EQ(FaceIndexInCollection(collection, FontFromTables({{TableTag("glyf"), "dddd"}})), std::nullopt);
  EXPECT_EQ(FaceIndexInCollection(first, first), std::nullopt);
}

}  // namespace
