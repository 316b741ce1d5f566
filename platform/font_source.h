#pragma once
// The installed fonts the PDF writer draws texts in when the standard PDF
// fonts lack their letters: a face found for a text and a style, which
// shapes the text, tells the measures a PDF font needs and gives the font
// program to embed, cut down to the glyphs drawn.
//
// Glyph ids are the full font's throughout: the cut-down program keeps
// every drawn glyph under its own id, so a page can name glyphs before it
// knows which ones it will embed.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/shaped_text.h"

enum class TFontKind { SansSerif, Serif, Monospace };

struct TFontStyle {
  TFontKind Kind = TFontKind::SansSerif;
  bool Bold = false;
  bool Italic = false;
};

// What a PDF font descriptor says of a face, in font units (y up).
struct TFontMetrics {
  int UnitsPerEm = 1000;
  int Ascent = 0;
  int Descent = 0;  // below the baseline, so negative
  int CapHeight = 0;
  int XMin = 0;     // the box that holds every glyph
  int YMin = 0;
  int XMax = 0;
  int YMax = 0;
  double ItalicAngle = 0;  // degrees, counter-clockwise from upright; negative leans right
  int Weight = 400;        // 100 thin to 900 black; 700 is bold
  bool FixedPitch = false;
  bool Bold = false;       // the face's own letters are bold
  bool Italic = false;
  std::string PostScriptName;  // as the font names itself; may be empty
};

// The font program to embed: the face cut down to some glyphs, or, where
// it cannot be cut down, the whole face. Empty when neither can be had.
struct TFontProgram {
  std::string Bytes;  // a TrueType font ("glyf" outlines)
  bool Subset = false;
};

class TFontFace {
 public:
  virtual ~TFontFace() = default;

  virtual const TFontMetrics& Metrics() const = 0;
  // Utf8Text as glyphs of this face, left to right as they stand on the
  // line (right-to-left runs come out reversed), in font units.
  virtual TShapedText Shape(std::string_view Utf8Text) const = 0;
  // The glyph's own advance width, in font units.
  virtual int GlyphAdvance(std::uint32_t Glyph) const = 0;
  // The face with only Glyphs (and glyph 0), each under its own id.
  virtual TFontProgram Program(const std::vector<std::uint32_t>& Glyphs) const = 0;
};

// A face with TrueType outlines that has every character of Utf8Text and
// shapes it without a missing glyph, as near to Style as the installed
// fonts allow; the face of Helvetica's, Times' and Courier's widths first
// where it has the letters. Faces are kept for the process: the same face
// comes back as the same object. nullptr when no installed face has all
// the characters.
std::shared_ptr<const TFontFace> FindFontFace(std::string_view Utf8Text, const TFontStyle& Style);
