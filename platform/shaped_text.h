#pragma once
// A text shaped in one font: the glyphs to draw, left to right as they
// stand on the line, with their positions in the font's own units.

#include <algorithm>
#include <cstdint>
#include <vector>

struct TShapedGlyph {
  std::uint32_t Glyph = 0;    // glyph id in the font; 0 is the font's "missing" glyph
  std::uint32_t Cluster = 0;  // byte offset, in the UTF-8 text, of the first character it shows
  std::int32_t XAdvance = 0;  // how far the pen moves after it
  std::int32_t YAdvance = 0;
  std::int32_t XOffset = 0;   // where it is drawn, from the pen (a mark over its letter)
  std::int32_t YOffset = 0;   // up is positive
  bool RightToLeft = false;   // of a run read right to left (Hebrew, Arabic)
};

using TShapedText = std::vector<TShapedGlyph>;

// Whether a glyph of Glyphs is the font's "missing" glyph.
inline bool HasMissingGlyph(const TShapedText& Glyphs) {
  return std::any_of(Glyphs.begin(), Glyphs.end(), [](const TShapedGlyph& Glyph) { return Glyph.Glyph == 0; });
}
