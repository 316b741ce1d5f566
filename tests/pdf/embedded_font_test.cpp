// One embedded font's bookkeeping and objects: which characters each
// glyph shows (the ToUnicode map), the /W widths, the subset's name and
// the font dictionaries.

#include <gtest/gtest.h>

#include "pdf/cid_widths.h"
#include "pdf/embedded_font.h"
#include "pdf/font_objects.h"
#include "pdf/to_unicode_cmap.h"
#include "tests/pdf/fake_font_face.h"
#include "tests/pdf/pdf_test_support.h"

namespace {

using pdf_testing::TFakeFontFace;
using testing_support::Lines;
using LineList = std::vector<std::string>;

TShapedGlyph Glyph(std::uint32_t Id, std::uint32_t Cluster, bool RightToLeft = false) {
  return {Id, Cluster, 500, 0, 0, 0, RightToLeft};
}

// The map's "<glyph> <text>" lines, without the lines around them.
LineList MapEntries(const TEmbeddedFont& Font) {
  TPDFBuffer stream;
  WriteToUnicodeCMap(stream, Font.Codes());
  LineList entries;
  // The code space range also starts with "<" and would pass for an entry, so it is left out by
  // its exact text.
  for (const std::string& line : Lines(stream.View()))
    if (line.size() > 1 && line[0] == '<' && line != "<0000> <FFFF>") entries.push_back(line);
  return entries;
}

TEST(EmbeddedFontTest, EachGlyphShowsTheCharactersOfItsCluster) {
  struct Case {
    const char* Name;
    const char* Text;
    TShapedText Glyphs;
    LineList Expected;
  };
  // A cluster runs to the next higher cluster start or the end of the text. In the lam-alef case
  // glyph 12 starts at byte 2 and covers two letters, written 0627 0644 because the run goes right
  // to left, while glyph 13 keeps the letter at byte 0. For U+1D49C, taking off 0x10000 leaves
  // 0xD49C, whose upper bits give D835 and lower ten bits DC9C.
  const Case cases[] = {
      {"one glyph a letter", "\u015bx", {Glyph(4, 0), Glyph(5, 2)}, {"<0004> <015B>", "<0005> <0078>"}},
      {"a ligature shows all its letters", "fi", {Glyph(7, 0)}, {"<0007> <00660069>"}},
      {"of two glyphs for one letter the first shows it", "\u0e33", {Glyph(8, 0), Glyph(9, 0)}, {"<0008> <0E33>"}},
      {"a vowel sign drawn before its consonant: one character each, in line order", "\u0915\u093f",
       {Glyph(20, 0), Glyph(21, 0)}, {"<0014> <0915>", "<0015> <093F>"}},
      {"a conjunct of two glyphs: the last takes what is left", "\u0938\u094d\u0924",
       {Glyph(22, 0), Glyph(23, 0)}, {"<0016> <0938>", "<0017> <094D0924>"}},
      {"right to left: a ZWNJ after its letter stands left of it", "\u0647\u200c",
       {Glyph(3, 0, true), Glyph(24, 0, true)}, {"<0003> <200C>", "<0018> <0647>"}},
      {"a mark is a character of its own", "\u0e01\u0e48", {Glyph(10, 0), Glyph(11, 3)},
       {"<000A> <0E01>", "<000B> <0E48>"}},
      {"right to left: lam-alef's letters in the order they stand, glyphs in line order",
       "\u0628\u0644\u0627", {Glyph(12, 2, true), Glyph(13, 0, true)}, {"<000C> <06270644>", "<000D> <0628>"}},
      {"beyond the first 65536 characters: a surrogate pair", "\U0001D49C", {Glyph(14, 0)}, {"<000E> <D835DC9C>"}},
  };
  for (const Case& c : cases) {
    // Each case gets a new font, so no code is taken beforehand and the codes in the expected
    // lines equal the glyph ids.
    TEmbeddedFont font(std::make_shared<TFakeFontFace>(), 1);
    font.AddText(c.Text, c.Glyphs);
    EXPECT_EQ(MapEntries(font), c.Expected) << c.Name;
  }
}

// A glyph drawn again for the same characters keeps its code; drawn for
// other characters (the space's glyph standing for a ZWNJ, a letter that
// shares its cluster with another glyph) it takes the lowest free code,
// and the codes are no longer the glyph ids.
TEST(EmbeddedFontTest, EachTextAGlyphShowsHasACodeOfItsOwn) {
  TEmbeddedFont font(std::make_shared<TFakeFontFace>(), 1);
  EXPECT_EQ(font.AddText("a a", {Glyph(3, 0), Glyph(2, 1), Glyph(3, 2)}), (std::vector<std::uint16_t>{3, 2, 3}));
  EXPECT_TRUE(font.CodesAreGlyphIds());
  // Code 2 already stands for the space, so glyph 2 drawn for the ZWNJ needs another. Codes are
  // handed out from 1, which is still free, and glyph 4 takes its own id.
  EXPECT_EQ(font.AddText("b\u200c", {Glyph(4, 0), Glyph(2, 1)}), (std::vector<std::uint16_t>{4, 1}));
  EXPECT_FALSE(font.CodesAreGlyphIds());
  // Glyph 4 now stands for "ab" instead of "b". Codes 1 to 4 are in use, so it gets 5.
  EXPECT_EQ(font.AddText("ab", {Glyph(4, 0)}), (std::vector<std::uint16_t>{5}));
  // Both glyphs share cluster 0 with one letter to show. The first takes "c" and the second is
  // left with an empty text, which is a use of its own and needs a code as well.
  EXPECT_EQ(font.AddText("c", {Glyph(3, 0), Glyph(4, 0)}), (std::vector<std::uint16_t>{6, 7}));
  // The earlier pair of glyph 4 and "b" is found again, although glyph 4 has since had codes 5 and
  // 7.
  EXPECT_EQ(font.AddText("b", {Glyph(4, 0)}), (std::vector<std::uint16_t>{4}));
  // Code 7 has no line in the map, since it has no text to show.
  EXPECT_EQ(MapEntries(font), (LineList{"<0001> <200C>", "<0002> <0020>", "<0003> <0061>", "<0004> <0062>",
                                        "<0005> <00610062>", "<0006> <0063>"}));
  // Seven codes come from three glyphs. The subset needs each glyph once, in ascending order,
  // however many codes point at it.
  EXPECT_EQ(font.GlyphIds(), (std::vector<std::uint32_t>{2, 3, 4}));
  EXPECT_EQ(font.Codes().at(7).Glyph, 4u);
  EXPECT_EQ(font.Codes().at(7).Text, "");
}

// A glyph whose id is a code another use took first gets the next free one.
TEST(EmbeddedFontTest, AGlyphWhoseIdIsTakenGetsAFreeCode) {
  TEmbeddedFont font(std::make_shared<TFakeFontFace>(), 1);
  font.AddText("x", {Glyph(3, 0)});
  EXPECT_EQ(font.AddText("y", {Glyph(3, 0)}), (std::vector<std::uint16_t>{1}));
  // Code 1 went to the second use of glyph 3, so glyph 1 cannot have its own id and gets 2. The
  // map below is in the order of the codes, not of their use.
  EXPECT_EQ(font.AddText("z", {Glyph(1, 0)}), (std::vector<std::uint16_t>{2}));
  EXPECT_EQ(MapEntries(font), (LineList{"<0001> <0079>", "<0002> <007A>", "<0003> <0078>"}));
}

TEST(EmbeddedFontTest, TheToUnicodeMapIsACMapOfAtMostAHundredEntriesABlock) {
  TEmbeddedFont font(std::make_shared<TFakeFontFace>(), 1);
  TShapedText glyphs;
  std::string text;
  for (std::uint32_t i = 0; i < 101; ++i) {
    // Ids 100 to 200 give codes 0x64 to 0xC8. Each character is a single byte, so i is also its
    // cluster; the remainder by 90 keeps the characters between "!" and "z". Letters repeat after
    // 90 glyphs, but their glyph ids differ.
    glyphs.push_back(Glyph(100 + i, i));
    text += static_cast<char>('!' + i % 90);
  }
  font.AddText(text, glyphs);
  TPDFBuffer stream;
  WriteToUnicodeCMap(stream, font.Codes());
  const LineList lines = Lines(stream.View());
  // Nine opening lines, then a block of 100 entries between its begin and end lines, a block of
  // one entry in the same form, and four closing lines: 118 in all.
  ASSERT_EQ(lines.size(), 9u + 1 + 100 + 1 + 1 + 1 + 1 + 4);
  EXPECT_EQ(LineList(lines.begin(), lines.begin() + 11),
            (LineList{"/CIDInit /ProcSet findresource begin", "12 dict begin", "begincmap",
                      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def",
                      "/CMapName /Adobe-Identity-UCS def", "/CMapType 2 def", "1 begincodespacerange", "<0000> <FFFF>",
                      "endcodespacerange", "100 beginbfchar", "<0064> <0021>"}));
  // The 100th entry is i = 99, code 0xC7, with character "!" + 9 = 0x2A. The 101st opens the
  // second block with 0x2B.
  EXPECT_EQ(LineList(lines.end() - 9, lines.end()),
            (LineList{"<00C7> <002A>", "endbfchar", "1 beginbfchar", "<00C8> <002B>", "endbfchar", "endcmap",
                      "CMapName currentdict /CMap defineresource pop", "end", "end"}));
}

TEST(EmbeddedFontTest, WidthsComeInRunsOfConsecutiveGlyphsAtMostSixteenALine) {
  const auto face = std::make_shared<TFakeFontFace>();
  // With 2048 units to the em, widths must be scaled to thousandths and rounded: 569 * 1000 / 2048
  // = 277.8 becomes 278. They are asked of the face, not taken from the 500 that Glyph() puts in.
  face->MutableMetrics().UnitsPerEm = 2048;
  face->SetAdvance(3, 569);   // 277.8 thousandths
  face->SetAdvance(4, 1139);  // 556.2
  TEmbeddedFont font(face, 1);
  TShapedText glyphs{Glyph(3, 0), Glyph(4, 0), Glyph(9, 0)};
  // Seventeen consecutive ids, 20 to 36, are one more than a line may hold. Ids 20 to 35 fill a
  // line and 36 has to start another, while the gap between 4 and 9 breaks a run by itself.
  for (std::uint32_t id = 20; id < 37; ++id) glyphs.push_back(Glyph(id, 0));
  // The text is empty because widths depend on the glyphs alone; the glyphs still get codes equal
  // to their ids.
  font.AddText("", glyphs);
  TPDFBuffer object;
  WriteCidWidths(object, font.Codes());
  const std::string w = " 244";  // 500 units of 2048
  EXPECT_EQ(Lines(object.View()),
            (LineList{"/W [", "3 [ 278 556 ]", "9 [ 244 ]",
                      "20 [" + w + w + w + w + w + w + w + w + w + w + w + w + w + w + w + w + " ]", "36 [ 244 ]", "]"}));
}

TEST(EmbeddedFontTest, ASubsetsNameIsSixCapitalsThatFollowFromItsGlyphs) {
  const auto face = std::make_shared<TFakeFontFace>();
  // A new font is built on each call, so equal names can only come from equal glyph sets and not
  // from state kept between calls.
  const auto nameWith = [&face](const TShapedText& Glyphs) {
    TEmbeddedFont font(face, 1);
    font.AddText("", Glyphs);
    return font.BaseFont(true);
  };
  const std::string name = nameWith({Glyph(3, 0), Glyph(70, 0)});
  // Six letters and the "+" make 7, and "FakeSans-Bold" has 13 characters.
  ASSERT_EQ(name.size(), 7u + 13);
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(name[i] >= 'A' && name[i] <= 'Z') << name;
  EXPECT_EQ(name.substr(6), "+FakeSans-Bold");  // no space in a PDF name
  // The order in which glyphs were drawn must not count: 70 before 3 is the same subset and keeps
  // the name, while 71 in place of 70 changes it.
  EXPECT_EQ(nameWith({Glyph(70, 0), Glyph(3, 0)}), name);
  EXPECT_NE(nameWith({Glyph(3, 0), Glyph(71, 0)}), name);
  // Without a subset the name stands alone, with no letters or "+" in front. A face that gives no
  // PostScript name falls back to "Font", so the PDF name is not left empty.
  EXPECT_EQ(TEmbeddedFont(face, 1).BaseFont(false), "FakeSans-Bold");
  face->MutableMetrics().PostScriptName = "";
  EXPECT_EQ(TEmbeddedFont(face, 1).BaseFont(false), "Font");
}

// Two subsets whose glyph ids differ in one byte only, whichever byte, are
// two fonts to a reader and must not share a name: glyph 0x0103 is not
// glyph 0x0203.
TEST(EmbeddedFontTest, ASubsetsNameFollowsEveryByteOfItsGlyphIds) {
  const auto face = std::make_shared<TFakeFontFace>();
  const auto nameWith = [&face](std::uint32_t Id) {
    TEmbeddedFont font(face, 1);
    font.AddText("", {Glyph(3, 0), Glyph(Id, 0)});
    return font.BaseFont(true);
  };
  struct Case {
    const char* Byte;
    std::uint32_t One;
    std::uint32_t Other;
  };
  // The whole 32-bit id has to enter the name. Cut to sixteen bits, 0x00010003 and 0x00020003
  // would both be 3 and the two subsets would share a name. Glyph 3 is in both fonts, so only the
  // second glyph can make the difference.
  const Case cases[] = {
      {"lowest", 0x00000104, 0x00000105},
      {"second", 0x00000103, 0x00000203},
      {"third", 0x00010003, 0x00020003},
      {"highest", 0x01000003, 0x02000003},
  };
  for (const Case& c : cases) EXPECT_NE(nameWith(c.One), nameWith(c.Other)) << "ids differing in the " << c.Byte << " byte";
}

// The font is object 19, the descendant 20, the descriptor 21, the
// ToUnicode map 22 and the program 23.
TEST(EmbeddedFontTest, TheFontDictionariesNameEachOther) {
  const auto face = std::make_shared<TFakeFontFace>();
  TEmbeddedFont font(face, 1);
  font.AddText("ab", {Glyph(3, 0), Glyph(4, 1)});
  font.SetObjects({19, 20, 21, 22, 23});
  // Each writer fills a buffer of its own, so the lines compared belong to one object only.
  const auto linesOf = [](const std::function<void(TPDFBuffer&)>& Write) {
    TPDFBuffer object;
    Write(object);
    return Lines(object.View());
  };
  const TFontProgram program = face->Program(font.GlyphIds());
  EXPECT_EQ(linesOf([&](TPDFBuffer& o) { WriteType0Font(o, font, "ABCDEF+FakeSans-Bold"); }),
            (LineList{"<< /Type /Font", "/Subtype /Type0", "/BaseFont /ABCDEF+FakeSans-Bold", "/Encoding /Identity-H",
                      "/DescendantFonts [ 20 0 R ]", "/ToUnicode 22 0 R", ">>"}));
  // The descendant can map codes to glyphs by /Identity because codes 3 and 4 are the glyph ids
  // here. Being consecutive, they share one run of widths.
  EXPECT_EQ(linesOf([&](TPDFBuffer& o) { WriteCIDFont(o, font, "ABCDEF+FakeSans-Bold"); }),
            (LineList{"<< /Type /Font", "/Subtype /CIDFontType2", "/BaseFont /ABCDEF+FakeSans-Bold",
                      "/CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>",
                      "/FontDescriptor 21 0 R", "/CIDToGIDMap /Identity", "/W [", "3 [ 500 500 ]", "]", ">>"}));
  // Weight 700 gives stems of 50 + (700 / 65)^2 = 166 thousandths.
  EXPECT_EQ(linesOf([&](TPDFBuffer& o) { WriteFontDescriptor(o, font, "ABCDEF+FakeSans-Bold"); }),
            (LineList{"<< /Type /FontDescriptor", "/FontName /ABCDEF+FakeSans-Bold", "/Flags 4",
                      "/FontBBox [ -100 -250 1200 950 ]", "/ItalicAngle 0", "/Ascent 900", "/Descent -200",
                      "/CapHeight 700", "/StemV 166", "/FontFile2 23 0 R", ">>"}));
  // The fake program is the text "<3><4>", 6 bytes. It is written as it is, so /Length and
  // /Length1 agree.
  EXPECT_EQ(linesOf([&](TPDFBuffer& o) { WriteFontFile2(o, program); }),
            (LineList{"<< /Length 6", "/Length1 6", ">>", "stream", "<3><4>", "endstream"}));
  const LineList toUnicode = linesOf([&](TPDFBuffer& o) {
    TPDFBuffer scratch;
    WriteToUnicode(o, font, scratch);
  });
  TPDFBuffer map;
  WriteToUnicodeCMap(map, font.Codes());
  // /Length stands ahead of the data and must equal the size of the same map written on its own,
  // without the lines around the stream.
  EXPECT_EQ(toUnicode.front(), "<< /Length " + std::to_string(map.Size()) + " >>");
  EXPECT_EQ(toUnicode.at(1), "stream");
  EXPECT_EQ(toUnicode.back(), "endstream");

  // An oblique fixed-pitch face without a program: flags 1 + 4 + 64, the
  // slant, and no FontFile2.
  face->MutableMetrics().FixedPitch = true;
  // The font shares this face, so the changed metrics show in the next descriptor without building
  // the font again.
  face->MutableMetrics().Italic = true;
  face->MutableMetrics().ItalicAngle = -12.5;
  // Object number 0 for the program means that there is none, and the descriptor then leaves out
  // its reference.
  font.SetObjects({19, 20, 21, 22, 0});
  const LineList oblique = linesOf([&](TPDFBuffer& o) { WriteFontDescriptor(o, font, "FakeSans-Bold"); });
  EXPECT_EQ(oblique.at(2), "/Flags 69");
  EXPECT_EQ(oblique.at(4), "/ItalicAngle -12.5");
  // With no /FontFile2 line, /StemV moves up to stand right before the closing ">>". Its value is
  // unchanged, since the weight is.
  EXPECT_EQ(oblique.at(oblique.size() - 2), "/StemV 166");
}

}  // namespace
