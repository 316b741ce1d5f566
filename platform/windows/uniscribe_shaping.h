#pragma once
// Texts shaped by Uniscribe, the system's shaping engine, in the font
// selected into a device context: split into runs of one script and one
// direction, each run shaped, and the glyphs of all runs left to right as
// they stand on the line (right-to-left runs come out reversed).

#include <windows.h>
#include <usp10.h>

#include <string_view>

#include "platform/shaped_text.h"

// Utf8Text shaped in Dc's font, measures in the device context's pixels
// (a font made as many pixels high as its em has units gives font units).
// The text's first strong letter sets its direction. Bytes that are no
// UTF-8 are shaped as U+FFFD; a character the font has no glyph for gives
// glyph 0. Cache is Uniscribe's cache for this font, kept by the caller.
TShapedText ShapeWithUniscribe(HDC Dc, SCRIPT_CACHE& Cache, std::string_view Utf8Text);
