// The window font's widths on Linux: the font's file as fontconfig ranks
// the families, its glyphs' advances as HarfBuzz reads them.

#include <hb.h>

#include <cmath>

#include "platform/code_page.h"
#include "platform/posix/font_files.h"
#include "platform/posix/shaping_face.h"
#include "platform/window_font.h"

namespace {

// The window font for the process, looked up once; none when no font can
// be had. "MS Sans Serif" first, then the font made to the same widths as
// the fonts the window was designed with, then any sans-serif.
const TShapingFace* WindowFace() {
  static const std::shared_ptr<const TShapingFace> face = []() -> std::shared_ptr<const TShapingFace> {
    const TFontQuery query{{"MS Sans Serif", "Liberation Sans"}, TGenericFamily::SansSerif, false, false,
                           WindowFontPixelSize, false};
    const std::optional<TFontFile> file = FindFontFile(query);
    return file ? LoadShapingFace(*file) : nullptr;
  }();
  return face.get();
}

}  // namespace

int TextWidthInWindowFont(const std::string& Text, int CodePage) {
  const TShapingFace* face = WindowFace();
  if (face == nullptr || Text.empty()) return 0;
  // Each character's own glyph at its own advance, as the window's platform
  // measures a text: no kerning, no ligatures, no shaping.
  const std::string utf8 = CodePageToUtf8(Text, CodePage);
  hb_buffer_t* characters = hb_buffer_create();
  hb_buffer_add_utf8(characters, utf8.data(), static_cast<int>(utf8.size()), 0, static_cast<int>(utf8.size()));
  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(characters, &count);
  const double pixelsPerUnit = static_cast<double>(WindowFontPixelSize) / face->UnitsPerEm();
  long width = 0;
  for (unsigned i = 0; i < count; ++i) {
    hb_codepoint_t glyph = 0;  // a character the font lacks has the "missing" glyph's width
    hb_font_get_nominal_glyph(face->Font(), infos[i].codepoint, &glyph);
    width += std::lround(hb_font_get_glyph_h_advance(face->Font(), glyph) * pixelsPerUnit);
  }
  hb_buffer_destroy(characters);
  return static_cast<int>(width);
}
