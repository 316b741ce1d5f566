#include "platform/font_rules.h"

#include <algorithm>

bool ShapesWithoutMissingGlyphs(const TFontFace& Face, std::string_view Utf8Text) {
  const TShapedText glyphs = Face.Shape(Utf8Text);
  return std::none_of(glyphs.begin(), glyphs.end(), [](const TShapedGlyph& Glyph) { return Glyph.Glyph == 0; });
}

void SetVerticalMetrics(TFontMetrics& Metrics, const TGivenVerticalMetrics& Given) {
  Metrics.Ascent = Given.Ascent.value_or(Metrics.UnitsPerEm * 4 / 5);
  Metrics.Descent = Given.Descent.value_or(-Metrics.UnitsPerEm / 5);
  Metrics.CapHeight = Given.CapHeight.value_or(Metrics.Ascent);
}
