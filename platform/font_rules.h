#pragma once
// What each system's font source holds its faces to, whichever library
// reads them (HarfBuzz on Linux, GDI on Windows): the glyphs a found face
// must have, the tables its embedded program keeps, and the measures it is
// taken to have where its own tables give none.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/font_source.h"

// A table's tag as its four letters spell it ("glyf" is 0x676C7966).
constexpr std::uint32_t TableTag(const char (&Name)[5]) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(Name[0])) << 24 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(Name[1])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(Name[2])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(Name[3]));
}

// The tables a PDF needs of an embedded TrueType font whose glyphs are
// named by their ids: outlines, their index, the metrics and the header.
// No character map, names or layout: the page holds glyphs already
// shaped.
inline constexpr std::array<std::uint32_t, 6> PdfFontTables = {
    TableTag("glyf"), TableTag("loca"), TableTag("head"), TableTag("hhea"), TableTag("hmtx"), TableTag("maxp")};

// Whether Face shapes Utf8Text without its "missing" glyph (glyph 0)
// anywhere: having a glyph for each character is not enough where
// shaping puts others in their place.
bool ShapesWithoutMissingGlyphs(const TFontFace& Face, std::string_view Utf8Text);

// A face's vertical measures as its tables give them, in font units; none
// where they give none.
struct TGivenVerticalMetrics {
  std::optional<int> Ascent;
  std::optional<int> Descent;
  std::optional<int> CapHeight;
};

// Sets Metrics' ascent, descent and cap height from Given, and where a
// face gives none, to what a PDF reader can work with: four fifths of the
// em above the baseline, one fifth below, capitals as high as the ascent.
// Metrics.UnitsPerEm is set already.
void SetVerticalMetrics(TFontMetrics& Metrics, const TGivenVerticalMetrics& Given);
