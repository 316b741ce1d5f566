#include "platform/font_rules.h"

bool ShapesWithoutMissingGlyphs(const TFontFace& Face, std::string_view Utf8Text) {
  return !HasMissingGlyph(Face.Shape(Utf8Text));
}

void SetVerticalMetrics(TFontMetrics& Metrics, const TGivenVerticalMetrics& Given) {
  // Integer division drops fractions: an em of 2048 gives 1638 here and -409 below.
  Metrics.Ascent = Given.Ascent.value_or(Metrics.UnitsPerEm * 4 / 5);
  Metrics.Descent = Given.Descent.value_or(-Metrics.UnitsPerEm / 5);
  // Comes last because the fallback is the ascent just set.
  Metrics.CapHeight = Given.CapHeight.value_or(Metrics.Ascent);
}
