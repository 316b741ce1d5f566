// What FindFontFace promises on every platform, whichever font source
// answers it (fontconfig and HarfBuzz, or GDI and Uniscribe).

#include "platform/font_source.h"

#include <gtest/gtest.h>

namespace {

constexpr TFontStyle BoldSans{TFontKind::SansSerif, true, false};

TEST(FindFontFaceTest, NoFaceHasAPrivateUseCharacter) {
  EXPECT_EQ(FindFontFace("\u015broda\ue000", BoldSans), nullptr);
}

TEST(FindFontFaceTest, TextsOfOneFaceGetTheSameObject) {
  EXPECT_EQ(FindFontFace("\u015broda", BoldSans), FindFontFace("pi\u0105tek", BoldSans));
  EXPECT_NE(FindFontFace("\u015broda", BoldSans), FindFontFace("\u015broda", TFontStyle{}));
}

// Liberation Sans Bold's measures, which Arial Bold shares (Windows finds
// Arial, wine and Linux Liberation): an em of 2048, Arial's ascent and
// descent, capitals a little lower than the ascent, the box of all its
// glyphs, and Helvetica-Bold's "M" of 833 thousandths, in the face's own
// units.
TEST(FontFaceTest, MeasuresAreTheFacesOwnUnits) {
  const auto face = FindFontFace("\u015b", BoldSans);
  ASSERT_NE(face, nullptr);
  const TFontMetrics& metrics = face->Metrics();
  EXPECT_EQ(metrics.UnitsPerEm, 2048);
  EXPECT_EQ(metrics.Ascent, 1854);
  EXPECT_EQ(metrics.Descent, -434);
  EXPECT_EQ(metrics.Weight, 700);
  EXPECT_FALSE(metrics.FixedPitch);
  EXPECT_FALSE(metrics.Italic);
  EXPECT_EQ(metrics.ItalicAngle, 0);
  EXPECT_GT(metrics.CapHeight, 1300);
  EXPECT_LT(metrics.CapHeight, metrics.Ascent);
  EXPECT_LE(metrics.XMin, 0);
  EXPECT_LT(metrics.YMin, metrics.Descent);
  EXPECT_GT(metrics.XMax, metrics.UnitsPerEm);
  EXPECT_GT(metrics.YMax, metrics.Ascent);
  const TShapedText m = face->Shape("M");
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(face->GlyphAdvance(m[0].Glyph), 1706);
  EXPECT_EQ(m[0].XAdvance, 1706);

  const auto mono = FindFontFace("\u015b", {TFontKind::Monospace, false, true});
  ASSERT_NE(mono, nullptr);
  EXPECT_TRUE(mono->Metrics().FixedPitch);
  EXPECT_TRUE(mono->Metrics().Italic);
  EXPECT_LT(mono->Metrics().ItalicAngle, 0);
}

}  // namespace
