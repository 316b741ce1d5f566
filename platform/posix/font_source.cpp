// The fonts' module's FindFontFace: fontconfig finds the faces, HarfBuzz
// shapes with them and cuts them down.

#include "platform/font_source.h"

#include "platform/face_cache.h"
#include "platform/font_rules.h"
#include "platform/posix/font_files.h"
#include "platform/posix/font_metrics.h"
#include "platform/posix/font_module.h"
#include "platform/posix/font_program.h"
#include "platform/posix/shaping_face.h"

namespace {

class THarfBuzzFontFace : public TFontFace {
 public:
  explicit THarfBuzzFontFace(std::shared_ptr<const TShapingFace> Face)
      : FFace(std::move(Face)), FMetrics(ReadFontMetrics(FFace->Face(), FFace->Font())) {}

  const TFontMetrics& Metrics() const override { return FMetrics; }
  TShapedText Shape(std::string_view Utf8Text) const override { return FFace->Shape(Utf8Text); }
  int GlyphAdvance(std::uint32_t Glyph) const override { return hb_font_get_glyph_h_advance(FFace->Font(), Glyph); }
  TFontProgram Program(const std::vector<std::uint32_t>& Glyphs) const override {
    return MakeFontProgram(FFace->Face(), Glyphs);
  }

 private:
  std::shared_ptr<const TShapingFace> FFace;
  TFontMetrics FMetrics;
};

// Liberation's families have the widths of Helvetica, Times and Courier,
// the standard PDF fonts the page asks for.
TFontQuery QueryFor(const TFontStyle& Style) {
  TFontQuery query;
  switch (Style.Kind) {
    case TFontKind::SansSerif:
      query.Families = {"Liberation Sans"};
      break;
    case TFontKind::Serif:
      query.Families = {"Liberation Serif"};
      break;
    case TFontKind::Monospace:
      query.Families = {"Liberation Mono"};
      break;
  }
  query.Generic = Style.Kind;
  query.Bold = Style.Bold;
  query.Italic = Style.Italic;
  query.TrueTypeOnly = true;  // the PDF embeds TrueType outlines (FontFile2)
  return query;
}

// One TFontFace per loaded face, so that texts in the same face share one
// embedded font.
std::shared_ptr<const TFontFace> FontFaceOf(const std::shared_ptr<const TShapingFace>& Face) {
  static TFaceCache<const TShapingFace*, TFontFace> faces(TFailedFace::TriedAgain);
  return faces.Get(Face.get(), [&Face] { return std::make_shared<THarfBuzzFontFace>(Face); });
}

}  // namespace

std::shared_ptr<const TFontFace> FindInstalledFontFace(std::string_view Utf8Text, const TFontStyle& Style) {
  std::shared_ptr<const TFontFace> found;
  // A face whose file cannot be read, or that still misses a glyph once
  // shaped, gives way to the next.
  ForEachFontFileCovering(QueryFor(Style), Utf8Text, [&](const TFontFile& File) {
    const std::shared_ptr<const TShapingFace> shaping = LoadShapingFace(File);
    if (!shaping) return false;
    std::shared_ptr<const TFontFace> face = FontFaceOf(shaping);
    if (!ShapesWithoutMissingGlyphs(*face, Utf8Text)) return false;
    found = std::move(face);
    return true;
  });
  return found;
}
