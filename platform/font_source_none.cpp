// FindFontFace where the platform has no font source yet (the Windows
// build, until its source of GDI, Uniscribe and the font-subsetting API is
// written): no face is found, so every text keeps its bytes in the
// standard fonts, as the PDF writer drew them before it embedded fonts.

#include "platform/font_source.h"

std::shared_ptr<const TFontFace> FindFontFace(std::string_view, const TFontStyle&) { return nullptr; }
