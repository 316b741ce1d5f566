#pragma once
// The program of a face GDI has selected, for embedding in a PDF: cut
// down to some glyphs by the system's font-subsetting API.

#include <cstdint>
#include <vector>

#include "platform/font_source.h"
#include "platform/windows/gdi_font.h"

// Font's face with Glyphs and glyph 0, as CreateFontPackage cuts it down,
// when the result keeps each of them under its own id with its outline.
// Otherwise (the API fails, renumbers, or cuts nothing away) the whole
// face as the tables a PDF reads of a font whose glyphs it names by id:
// glyf, loca, head, hhea, hmtx and maxp, which also takes one face out of
// a collection. Empty when the face has no TrueType outlines.
TFontProgram MakeFontProgram(const TGdiFont& Font, const std::vector<std::uint32_t>& Glyphs);
