#pragma once
// A face's measures for a PDF font descriptor, from GDI and the face's
// own tables.

#include "platform/font_source.h"
#include "platform/windows/gdi_font.h"

// Font is made at an em Scale times as many pixels high as the face's em
// has units, so that GDI's measures are Scale times the face's own units.
TFontMetrics ReadFontMetrics(const TGdiFont& Font, int UnitsPerEm, int Scale);
