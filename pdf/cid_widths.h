#pragma once
// The widths of a CID font's glyphs, its /W array.

#include <cstdint>
#include <map>

#include "pdf/embedded_font.h"
#include "pdf/pdf_buffer.h"

// "/W [", then one line per run of consecutive glyph ids, at most sixteen
// widths a line: the first id and the widths in brackets ("36 [ 722 722 ]"),
// then "]". Glyphs holds every glyph drawn.
void WriteCidWidths(TPDFBuffer& Object, const std::map<std::uint32_t, TEmbeddedFont::TGlyphUse>& Glyphs);
