#pragma once
// The ToUnicode map of an embedded font: which characters each glyph
// shows, so that readers can search and copy the page's texts. Ligatures
// and joined Arabic forms map back to the characters they were made of.

#include <cstdint>
#include <map>

#include "pdf/embedded_font.h"
#include "pdf/pdf_buffer.h"

// The map's lines: a CMap from the font's two-byte codes to UTF-16BE
// text, one "<code> <text>" line for each code that shows characters, in
// blocks of at most 100. Codes that show none are left out.
void WriteToUnicodeCMap(TPDFBuffer& Stream, const std::map<std::uint16_t, TEmbeddedFont::TCodeUse>& Codes);
