/*
 * Groups the used codes into runs, since a /W entry names just its first code and lets position
 * imply the others.
 */
#include "pdf/cid_widths.h"

void WriteCidWidths(TPDFBuffer& Object, const std::map<std::uint16_t, TEmbeddedFont::TCodeUse>& Codes) {
  constexpr int WidthsPerLine = 16;
  WriteLine(Object, "/W [");
  for (auto code = Codes.begin(); code != Codes.end();) {
    AppendPiece(Object, code->first);
    Object.Append(" [");
    std::uint32_t next = code->first;
    // Codes 3, 36 and 37 give two lines, starting at 3 and 36.
    for (int count = 0; code != Codes.end() && code->first == next && count < WidthsPerLine; ++code, ++next, ++count) {
      Object.Append(" ");
      AppendPiece(Object, code->second.Width);
    }
    WriteLine(Object, " ]");
  }
  WriteLine(Object, "]");
}
