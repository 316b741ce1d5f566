#pragma once
// The widths of the fourteen standard fonts, made at build time from font
// files of the same metrics (tools/make_standard_font_widths.cpp): for each
// font, in the writer's font table order, and each byte of a text as the
// writer puts it on the page, the advance in thousandths of an em. A byte
// the font draws nothing for has 0.

#include <cstdint>

extern const std::uint16_t StandardFontWidths[14][256];
