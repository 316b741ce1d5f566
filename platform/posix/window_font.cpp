// The window font's widths on Linux: the font file found by fontconfig,
// its advances read by HarfBuzz.

#include <fontconfig/fontconfig.h>
#include <hb.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/code_page.h"
#include "platform/window_font.h"

namespace {

// The file of the first of the families that is installed as a scalable
// font; fontconfig's own choice for a sans-serif when none is.
std::string WindowFontFile() {
  if (FcInit() == FcFalse) return {};
  for (const char* family : {"MS Sans Serif", "Liberation Sans", "sans-serif"}) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcPatternAddDouble(pattern, FC_PIXEL_SIZE, WindowFontPixelSize);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (match == nullptr) continue;
    // fontconfig always answers with some font; a named family counts only
    // when the answer is that family.
    FcChar8* matchedFamily = nullptr;
    FcChar8* file = nullptr;
    const bool named = std::string(family) != "sans-serif";
    const bool isFamily = FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
                          FcStrCmpIgnoreCase(matchedFamily, reinterpret_cast<const FcChar8*>(family)) == 0;
    std::string path;
    if ((!named || isFamily) && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
      path = reinterpret_cast<const char*>(file);
    FcPatternDestroy(match);
    if (!path.empty()) return path;
  }
  return {};
}

struct TFontDeleter {
  void operator()(hb_font_t* Font) const { hb_font_destroy(Font); }
};
using TFont = std::unique_ptr<hb_font_t, TFontDeleter>;

// The window font, looked up once per process; none when it cannot be had.
hb_font_t* WindowFont() {
  static const TFont font = [] {
    const std::string file = WindowFontFile();
    if (file.empty()) return TFont();
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(file.c_str());
    if (blob == nullptr) return TFont();
    hb_face_t* face = hb_face_create(blob, 0);
    hb_blob_destroy(blob);
    TFont loaded(hb_font_create(face));
    hb_face_destroy(face);
    if (hb_face_get_glyph_count(hb_font_get_face(loaded.get())) == 0) return TFont();
    return loaded;
  }();
  return font.get();
}

}  // namespace

int TextWidthInWindowFont(const std::string& Text, int CodePage) {
  hb_font_t* font = WindowFont();
  if (font == nullptr || Text.empty()) return 0;
  const std::string utf8 = CodePageToUtf8(Text, CodePage);
  hb_buffer_t* buffer = hb_buffer_create();
  hb_buffer_add_utf8(buffer, utf8.data(), static_cast<int>(utf8.size()), 0, static_cast<int>(utf8.size()));
  hb_buffer_guess_segment_properties(buffer);
  // One glyph per character at its own advance, as a text measure of the
  // window's platform counts them: no kerning, no ligatures.
  hb_feature_t features[3];
  hb_feature_from_string("-kern", -1, &features[0]);
  hb_feature_from_string("-liga", -1, &features[1]);
  hb_feature_from_string("-clig", -1, &features[2]);
  hb_shape(font, buffer, features, 3);
  unsigned count = 0;
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
  const double pixelsPerUnit = static_cast<double>(WindowFontPixelSize) / hb_face_get_upem(hb_font_get_face(font));
  long width = 0;
  for (unsigned i = 0; i < count; ++i) width += std::lround(positions[i].x_advance * pixelsPerUnit);
  hb_buffer_destroy(buffer);
  return static_cast<int>(width);
}
