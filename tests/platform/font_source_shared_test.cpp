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

}  // namespace
