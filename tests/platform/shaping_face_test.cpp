// Loading font files into HarfBuzz and shaping texts with them. The fonts
// are those that scripts/deps installs.

#include "platform/posix/shaping_face.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/support/test_support.h"

namespace {

using testing_support::TempFolder;
using testing_support::WriteFile;

std::shared_ptr<const TShapingFace> LoadFor(const TFontQuery& Query, const char* Text) {
  const std::optional<TFontFile> file = FindFontFile(Query, Text);
  if (!file) return nullptr;
  return LoadShapingFace(*file);
}

TFontQuery BoldSans() { return {{"Liberation Sans"}, TFontKind::SansSerif, true, false, 0, true}; }

std::vector<std::uint32_t> Clusters(const TShapedText& Glyphs) {
  std::vector<std::uint32_t> clusters;
  for (const TShapedGlyph& glyph : Glyphs) clusters.push_back(glyph.Cluster);
  return clusters;
}

TEST(ShapingFaceTest, AFileThatIsNoFontGivesNoFace) {
  TempFolder folder;
  WriteFile(folder.File("empty.ttf"), "");
  WriteFile(folder.File("text.ttf"), std::string(4096, 'x'));
  const std::optional<TFontFile> real = FindFontFile(BoldSans());
  ASSERT_TRUE(real.has_value());
  struct Case {
    std::string Path;
    int Index;
  };
  const Case cases[] = {{folder.File("missing.ttf"), 0}, {folder.File("empty.ttf"), 0},
                        {folder.File("text.ttf"), 0},    {real->Path, 7},
                        {folder.Path(), 0}};
  for (const Case& c : cases) EXPECT_EQ(TShapingFace::Load(c.Path, c.Index), nullptr) << c.Path << " " << c.Index;
  EXPECT_NE(TShapingFace::Load(real->Path, 0), nullptr);
}

TEST(ShapingFaceTest, TheSameFileIsLoadedOnce) {
  const std::optional<TFontFile> file = FindFontFile(BoldSans());
  ASSERT_TRUE(file.has_value());
  EXPECT_EQ(LoadShapingFace(*file), LoadShapingFace(*file));
}

// Liberation Sans has Helvetica's widths: Helvetica-Bold's digits are 556
// thousandths of an em and its "M" 833, Liberation's em 2048 units.
TEST(ShapingFaceTest, LiberationSansBoldHasHelveticaBoldsWidths) {
  const auto face = LoadFor(BoldSans(), "");
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->UnitsPerEm(), 2048);
  const auto thousandths = [&face](const char* Text) {
    return static_cast<double>(face->Advance(Text)) * 1000 / face->UnitsPerEm();
  };
  EXPECT_NEAR(thousandths("2024"), 4 * 556, 2);
  EXPECT_NEAR(thousandths("M"), 833, 0.5);
  EXPECT_EQ(face->Advance(""), 0);
  EXPECT_TRUE(face->Shape("").empty());
}

// Each UTF-8 character is one glyph here, and the clusters are the bytes
// where the characters start.
TEST(ShapingFaceTest, LeftToRightTextGivesOneGlyphPerLetterInTextOrder) {
  const auto face = LoadFor(BoldSans(), "");
  ASSERT_NE(face, nullptr);
  const TShapedText glyphs = face->Shape("\u015broda");  // "ś" is two bytes
  EXPECT_EQ(Clusters(glyphs), (std::vector<std::uint32_t>{0, 2, 3, 4, 5}));
  for (const TShapedGlyph& glyph : glyphs) {
    EXPECT_NE(glyph.Glyph, 0u);
    EXPECT_GT(glyph.XAdvance, 0);
  }
}

// "January 2024" in Hebrew: the name runs right to left and the year left
// to right, so on the line the year comes first (leftmost), then the
// space, then the name's letters from its last to its first.
TEST(ShapingFaceTest, RightToLeftRunsComeOutInTheOrderTheyStandOnTheLine) {
  const char* text = "\u05d9\u05e0\u05d5\u05d0\u05e8 2024";  // five letters of two bytes, space at 10
  const auto face = LoadFor(BoldSans(), text);
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(Clusters(face->Shape(text)), (std::vector<std::uint32_t>{11, 12, 13, 14, 10, 8, 6, 4, 2, 0}));
}

// Arabic letters take their joined forms: beh alone differs from beh
// joined on both sides, and the word runs right to left.
TEST(ShapingFaceTest, ArabicLettersJoin) {
  const char* beh = "\u0628";
  const char* behs = "\u0628\u0628\u0628";
  const auto face = LoadFor(BoldSans(), behs);
  ASSERT_NE(face, nullptr);
  const TShapedText alone = face->Shape(beh);
  const TShapedText joined = face->Shape(behs);
  ASSERT_EQ(alone.size(), 1u);
  ASSERT_EQ(joined.size(), 3u);
  EXPECT_EQ(Clusters(joined), (std::vector<std::uint32_t>{4, 2, 0}));
  std::vector<std::uint32_t> forms{alone[0].Glyph};
  for (const TShapedGlyph& glyph : joined) forms.push_back(glyph.Glyph);
  // isolated, final, medial, initial: four different glyphs
  EXPECT_EQ(std::set<std::uint32_t>(forms.begin(), forms.end()).size(), 4u);
}

// Thai: a vowel sign over its consonant takes no room of its own, and a
// tone mark over the vowel sign is drawn higher than the tone mark alone
// over the consonant.
TEST(ShapingFaceTest, ThaiMarksSitOverTheirLetters) {
  const char* toneOnly = "\u0e01\u0e48";          // ko kai, mai ek
  const char* vowelAndTone = "\u0e01\u0e35\u0e48";  // ko kai, sara ii, mai ek
  const auto face = LoadFor(BoldSans(), vowelAndTone);
  ASSERT_NE(face, nullptr);
  const TShapedText low = face->Shape(toneOnly);
  const TShapedText high = face->Shape(vowelAndTone);
  ASSERT_EQ(low.size(), 2u);
  ASSERT_EQ(high.size(), 3u);
  EXPECT_EQ(high[1].XAdvance, 0);
  EXPECT_EQ(high[2].XAdvance, 0);
  EXPECT_EQ(Clusters(high), (std::vector<std::uint32_t>{0, 3, 6}));
  // Raised by an offset or by a raised form of the mark.
  EXPECT_TRUE(high[2].YOffset > low[1].YOffset || high[2].Glyph != low[1].Glyph);
}

}  // namespace
