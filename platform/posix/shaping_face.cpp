#include "platform/posix/shaping_face.h"

#include <unicode/ubidi.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <utility>
#include <vector>

#include "platform/face_cache.h"

namespace {

// A text as UTF-16 for the bidirectional algorithm, with the UTF-8 byte
// offset of each UTF-16 unit's character (and the text's length last), so
// that runs found in UTF-16 are shaped from the UTF-8 text.
struct TUtf16Text {
  std::vector<UChar> Units;
  std::vector<std::uint32_t> ByteOffsets;
};

TUtf16Text ToUtf16(std::string_view Utf8Text) {
  TUtf16Text text;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(Utf8Text.data());
  const auto length = static_cast<std::int32_t>(Utf8Text.size());
  text.Units.reserve(Utf8Text.size());
  for (std::int32_t at = 0; at < length;) {
    const std::int32_t start = at;
    UChar32 c = 0;
    U8_NEXT(bytes, at, length, c);
    if (c < 0) c = 0xFFFD;
    const std::size_t units = U16_LENGTH(c);
    if (units == 1) {
      text.Units.push_back(static_cast<UChar>(c));
    } else {
      text.Units.push_back(U16_LEAD(c));
      text.Units.push_back(U16_TRAIL(c));
    }
    text.ByteOffsets.insert(text.ByteOffsets.end(), units, static_cast<std::uint32_t>(start));
  }
  text.ByteOffsets.push_back(static_cast<std::uint32_t>(length));
  return text;
}

// A stretch of the text, as UTF-8 bytes, that runs one way.
struct TRun {
  std::uint32_t Start = 0;
  std::uint32_t Length = 0;
  bool RightToLeft = false;
};

// Whether a character of the text is a letter of a right-to-left script
// or a mark that makes the text run right to left; without one, the whole
// text runs left to right.
bool HasRightToLeft(std::string_view Utf8Text) {
  hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(Utf8Text.data());
  const auto length = static_cast<std::int32_t>(Utf8Text.size());
  for (std::int32_t at = 0; at < length;) {
    UChar32 c = 0;
    U8_NEXT(bytes, at, length, c);
    if (c < 0) continue;
    if (c == 0x061C || c == 0x200F || c == 0x202B || c == 0x202E || c == 0x2067) return true;  // ALM, RLM, RLE, RLO, RLI
    const hb_script_t script = hb_unicode_script(unicode, static_cast<hb_codepoint_t>(c));
    if (hb_script_get_horizontal_direction(script) == HB_DIRECTION_RTL) return true;
  }
  return false;
}

// The text's runs in the order they stand on the line, left to right.
std::vector<TRun> VisualRuns(std::string_view Utf8Text) {
  const auto whole = std::vector<TRun>{{0, static_cast<std::uint32_t>(Utf8Text.size()), false}};
  if (!HasRightToLeft(Utf8Text)) return whole;
  const TUtf16Text text = ToUtf16(Utf8Text);
  UErrorCode error = U_ZERO_ERROR;
  UBiDi* bidi = ubidi_openSized(static_cast<std::int32_t>(text.Units.size()), 0, &error);
  if (U_FAILURE(error)) return whole;
  struct TClose {
    UBiDi* Bidi;
    ~TClose() { ubidi_close(Bidi); }
  } close{bidi};
  ubidi_setPara(bidi, text.Units.data(), static_cast<std::int32_t>(text.Units.size()), UBIDI_DEFAULT_LTR, nullptr,
                &error);
  const std::int32_t count = ubidi_countRuns(bidi, &error);
  if (U_FAILURE(error)) return whole;
  std::vector<TRun> runs;
  for (std::int32_t i = 0; i < count; ++i) {
    std::int32_t start = 0;
    std::int32_t length = 0;
    const UBiDiDirection direction = ubidi_getVisualRun(bidi, i, &start, &length);
    const std::uint32_t from = text.ByteOffsets[static_cast<std::size_t>(start)];
    const std::uint32_t to = text.ByteOffsets[static_cast<std::size_t>(start + length)];
    runs.push_back({from, to - from, direction == UBIDI_RTL});
  }
  return runs;
}

}  // namespace

std::shared_ptr<const TShapingFace> TShapingFace::Load(const std::string& Path, int Index) {
  hb_blob_t* blob = hb_blob_create_from_file_or_fail(Path.c_str());
  if (blob == nullptr) return nullptr;
  const unsigned faces = hb_face_count(blob);
  hb_face_t* face = Index >= 0 && static_cast<unsigned>(Index) < faces
                        ? hb_face_create(blob, static_cast<unsigned>(Index))
                        : nullptr;
  hb_blob_destroy(blob);  // the face holds its own reference
  if (face == nullptr) return nullptr;
  if (hb_face_get_glyph_count(face) == 0 || hb_face_get_upem(face) == 0) {
    hb_face_destroy(face);
    return nullptr;
  }
  return std::shared_ptr<const TShapingFace>(new TShapingFace(Path, Index, face));
}

TShapingFace::TShapingFace(std::string Path, int Index, hb_face_t* Face)
    : FPath(std::move(Path)),
      FIndex(Index),
      FFace(Face),
      FFont(hb_font_create(Face)),
      FUnitsPerEm(static_cast<int>(hb_face_get_upem(Face))) {
  hb_face_make_immutable(FFace);
  hb_font_make_immutable(FFont);  // shaped from any thread, never changed
}

TShapingFace::~TShapingFace() {
  hb_font_destroy(FFont);
  hb_face_destroy(FFace);
}

unsigned TShapingFace::GlyphCount() const { return hb_face_get_glyph_count(FFace); }

TShapedText TShapingFace::Shape(std::string_view Utf8Text) const {
  TShapedText glyphs;
  if (Utf8Text.empty()) return glyphs;
  hb_buffer_t* buffer = hb_buffer_create();
  struct TDestroy {
    hb_buffer_t* Buffer;
    ~TDestroy() { hb_buffer_destroy(Buffer); }
  } destroy{buffer};
  for (const TRun& run : VisualRuns(Utf8Text)) {
    hb_buffer_clear_contents(buffer);
    // Each character its own cluster where the font allows, so that a mark
    // keeps its character apart from its letter's.
    hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
    // The whole text goes in as context, so letters at a run's edge join
    // as they do in the text; clusters count from the text's start.
    hb_buffer_add_utf8(buffer, Utf8Text.data(), static_cast<int>(Utf8Text.size()), run.Start,
                       static_cast<int>(run.Length));
    hb_buffer_set_direction(buffer, run.RightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(FFont, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    for (unsigned i = 0; i < count; ++i)
      glyphs.push_back({infos[i].codepoint, infos[i].cluster, positions[i].x_advance, positions[i].y_advance,
                        positions[i].x_offset, positions[i].y_offset, run.RightToLeft});
  }
  return glyphs;
}

std::int64_t TShapingFace::Advance(std::string_view Utf8Text) const {
  std::int64_t advance = 0;
  for (const TShapedGlyph& glyph : Shape(Utf8Text)) advance += glyph.XAdvance;
  return advance;
}

std::shared_ptr<const TShapingFace> LoadShapingFace(const TFontFile& File) {
  static TFaceCache<std::pair<std::string, int>, TShapingFace> faces(TFailedFace::TriedAgain);
  return faces.Get({File.Path, File.Index}, [&File] { return TShapingFace::Load(File.Path, File.Index); });
}
