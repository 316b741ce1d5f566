#include "pdf/cid_widths.h"

void WriteCidWidths(TPDFBuffer& Object, const std::map<std::uint32_t, TEmbeddedFont::TGlyphUse>& Glyphs) {
  constexpr int WidthsPerLine = 16;
  WriteLine(Object, "/W [");
  for (auto glyph = Glyphs.begin(); glyph != Glyphs.end();) {
    AppendPiece(Object, glyph->first);
    Object.Append(" [");
    std::uint32_t next = glyph->first;
    for (int count = 0; glyph != Glyphs.end() && glyph->first == next && count < WidthsPerLine; ++glyph, ++next, ++count) {
      Object.Append(" ");
      AppendPiece(Object, glyph->second.Width);
    }
    WriteLine(Object, " ]");
  }
  WriteLine(Object, "]");
}
