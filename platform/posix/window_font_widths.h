#pragma once
// The window font's widths, made at build time from the font's file
// (make_window_font_widths.cpp): each character the font has, in the order
// of its code point, with its width in whole pixels at the window font's
// size.

#include <cstddef>
#include <cstdint>

struct TCharacterWidth {
  std::uint32_t Character;  // Unicode code point
  int Pixels;
};

extern const TCharacterWidth WindowFontWidths[];
extern const std::size_t WindowFontWidthCount;
// The width of a character the font does not have: its "missing" glyph's.
extern const int WindowFontMissingWidth;
