#pragma once
// The width of a text in the window's font, "MS Sans Serif" at 13 pixels.
// The PDF calendar centres its title by this width, so the window and
// dayloom-cli must measure alike, and neither may need a display for it.

#include <string>

// The font's height in pixels.
inline constexpr int WindowFontPixelSize = 13;

// The width in pixels of Text, 8-bit text in CodePage, set in the window
// font as the window's platform measures a text: each character's advance
// rounded to whole pixels, without kerning. Where "MS Sans Serif" is not
// installed, "Liberation Sans" (made to the same widths as the fonts the
// window was designed with) stands in, then the default sans-serif. 0 when
// no font can be had.
int TextWidthInWindowFont(const std::string& Text, int CodePage);
