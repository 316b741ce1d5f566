#pragma once
// A face cut down to some glyphs with HarfBuzz's subsetter, for embedding
// in a PDF.

#include <hb.h>

#include <cstdint>
#include <vector>

#include "platform/font_source.h"

// Face with only Glyphs and glyph 0, each under its own id, without
// hinting and without the layout tables (the page holds glyphs already
// shaped). The whole face when the subsetter fails on it, as long as the
// face is a file of its own (not one face of a collection); otherwise
// empty.
TFontProgram MakeFontProgram(hb_face_t* Face, const std::vector<std::uint32_t>& Glyphs);
