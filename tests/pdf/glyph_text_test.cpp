// The operators that draw a shaped text in an embedded font: glyph ids in
// TJ arrays, numbers where a glyph stands elsewhere than its width puts
// it, a Td for each change of height, and faked bold.

#include "pdf/glyph_text.h"

#include <gtest/gtest.h>

#include "tests/pdf/fake_font_face.h"
#include "tests/pdf/pdf_test_support.h"

namespace {

using pdf_testing::TFakeFontFace;
using testing_support::Lines;
using LineList = std::vector<std::string>;

TShapedGlyph Glyph(std::uint32_t Id, std::int32_t Advance, std::int32_t XOffset = 0, std::int32_t YOffset = 0) {
  return {Id, 0, Advance, 0, XOffset, YOffset};
}

LineList Draw(const std::shared_ptr<TFakeFontFace>& Face, int Size, const TShapedText& Glyphs, bool Bold = false) {
  TEmbeddedFont font(Face, 1);
  const std::vector<std::uint16_t> codes = font.AddText("", Glyphs);
  TPDFBuffer content;
  WriteGlyphText(content, font, Size, 24, 520, Glyphs, codes, Bold);
  return Lines(content.View());
}

// Every glyph of the fake face is 500 thousandths of an em wide.
TEST(GlyphTextTest, GlyphsStandWhereTheShapingPutThem) {
  struct Case {
    const char* Name;
    TShapedText Glyphs;
    int Size;
    bool Bold;
    LineList Expected;
  };
  const Case cases[] = {
      {"glyphs at their own widths need no numbers", {Glyph(1, 500), Glyph(2, 500)}, 16, false,
       {"BT", "/FE1 16 Tf", "24 520 Td", "[<00010002>] TJ", "ET"}},
      {"kerning 50 thousandths closer", {Glyph(1, 450), Glyph(2, 500)}, 16, false,
       {"BT", "/FE1 16 Tf", "24 520 Td", "[<0001> 50 <0002>] TJ", "ET"}},
      {"a mark drawn back over its letter takes no room",
       {Glyph(1, 500), Glyph(3, 0, -300), Glyph(2, 500)}, 16, false,
       {"BT", "/FE1 16 Tf", "24 520 Td", "[<0001> 300 <0003> 200 <0002>] TJ", "ET"}},
      {"a raised mark gets a line of its own, and the next glyph goes back down",
       {Glyph(1, 500), Glyph(3, 0, -250, 200), Glyph(2, 500)}, 10, false,
       {"BT", "/FE1 10 Tf", "24 520 Td", "[<0001>] TJ", "2.5 2 Td", "[<0003>] TJ", "2.5 -2 Td", "[<0002>] TJ",
        "ET"}},
      {"faked bold: filled and stroked with a line of a thirtieth of the size", {Glyph(1, 500)}, 36, true,
       {"q", "BT", "/FE1 36 Tf", "2 Tr", "1.2 w", "24 520 Td", "[<0001>] TJ", "ET", "Q"}},
  };
  const auto face = std::make_shared<TFakeFontFace>();
  for (const Case& c : cases) EXPECT_EQ(Draw(face, c.Size, c.Glyphs, c.Bold), c.Expected) << c.Name;
}

// An em of 2048 units and glyphs 1139 units wide, which /W gives as 556
// thousandths (556.15): the position drifts by 0.15 a glyph until, at the
// fifth glyph, it is more than half a thousandth behind and one
// thousandth brings it back.
TEST(GlyphTextTest, RoundedWidthsDoNotAddUpToADrift) {
  const auto face = std::make_shared<TFakeFontFace>();
  face->MutableMetrics().UnitsPerEm = 2048;
  face->SetAdvance(5, 1139);
  const TShapedText glyphs(10, Glyph(5, 1139));
  EXPECT_EQ(Draw(face, 16, glyphs),
            (LineList{"BT", "/FE1 16 Tf", "24 520 Td", "[<0005000500050005> -1 <000500050005000500050005>] TJ", "ET"}));
}

}  // namespace
