#pragma once
// The widths of a CID font's glyphs, its /W array.

#include <cstdint>
#include <map>

#include "pdf/embedded_font.h"
#include "pdf/pdf_buffer.h"

// "/W [", then one line per run of consecutive codes, at most sixteen
// widths a line: the first code and the widths in brackets
// ("36 [ 722 722 ]"), then "]". Codes holds every code drawn.
void WriteCidWidths(TPDFBuffer& Object, const std::map<std::uint16_t, TEmbeddedFont::TCodeUse>& Codes);
