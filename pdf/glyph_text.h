#pragma once
// The content operators that draw a shaped text in an embedded font.

#include <cstdint>
#include <vector>

#include "pdf/embedded_font.h"
#include "pdf/pdf_buffer.h"
#include "platform/shaped_text.h"

// Appends a text object that draws Glyphs (shaped in Font's face) at Size
// points with the pen starting at (X, Y), in PDF's own space (y up):
//   "BT", "/FE<n> <Size> Tf", "<X> <Y> Td", then for each stretch of
//   glyphs on one height a "Td" to its first glyph (when it is not where
//   the pen stands) and a "TJ" array of the glyphs' two-byte Codes (one
//   for each glyph, as Font.AddText gave them), with numbers
//   between them wherever a glyph stands elsewhere than its width in the
//   font's /W puts it (kerning, joined forms, marks); "ET".
// Positions are those of the shaping, to within half a thousandth of an
// em. With SyntheticBold, for a face that has no bold letters, the glyphs
// are filled and stroked with a line of a thirtieth of the size, inside
// "q" ... "Q" so that neither the line nor the rendering mode outlasts it.
void WriteGlyphText(TPDFBuffer& Content, const TEmbeddedFont& Font, int Size, long long X, long long Y,
                    const TShapedText& Glyphs, const std::vector<std::uint16_t>& Codes, bool SyntheticBold);
