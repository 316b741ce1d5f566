#pragma once
// A face cut down to some glyphs with HarfBuzz's subsetter, for embedding
// in a PDF.

#include <hb.h>

#include <cstdint>
#include <vector>

#include "platform/font_source.h"

// Face with only Glyphs and glyph 0, each under its own id, and only the
// tables a PDF reads of a font whose glyphs it names by id (glyf, loca,
// head, hhea, hmtx, maxp): no hinting, no character map, no layout. The
// whole face when the subsetter fails on it, as long as the face is a
// file of its own (not one face of a collection); otherwise empty.
TFontProgram MakeFontProgram(hb_face_t* Face, const std::vector<std::uint32_t>& Glyphs);
