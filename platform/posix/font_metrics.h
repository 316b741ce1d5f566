#pragma once
// A face's measures for a PDF font descriptor, read with HarfBuzz.

#include <hb.h>

#include "platform/font_source.h"

TFontMetrics ReadFontMetrics(hb_face_t* Face, hb_font_t* Font);
