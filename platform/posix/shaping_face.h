#pragma once
// A font face loaded into HarfBuzz for shaping: the file is read once and
// kept, and texts are shaped into glyphs laid out left to right, with
// right-to-left runs (Hebrew, Arabic) in the order they stand on the line.

#include <hb.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/posix/font_files.h"
#include "platform/shaped_text.h"

class TShapingFace {
 public:
  // The face Index of the font file at Path, or nullptr when the file
  // cannot be read or holds no such face with glyphs. Nothing is written
  // anywhere; the file's bytes are mapped, not copied.
  static std::shared_ptr<const TShapingFace> Load(const std::string& Path, int Index = 0);

  ~TShapingFace();
  TShapingFace(const TShapingFace&) = delete;
  TShapingFace& operator=(const TShapingFace&) = delete;

  const std::string& Path() const { return FPath; }
  int Index() const { return FIndex; }
  // The font units per em that all its measures are in (1000, 2048 ...).
  int UnitsPerEm() const { return FUnitsPerEm; }
  unsigned GlyphCount() const;

  // Utf8Text shaped: its characters split into runs by the Unicode
  // bidirectional algorithm (the text's first strong letter sets its
  // direction), each run shaped in its own direction, and the glyphs of
  // all runs left to right as they stand on the line. Measures are in
  // font units. Bytes that are no UTF-8 are shaped as U+FFFD.
  TShapedText Shape(std::string_view Utf8Text) const;

  // The sum of the glyphs' advances of Shape(Utf8Text), in font units.
  std::int64_t Advance(std::string_view Utf8Text) const;

  // For further work with HarfBuzz (metrics, subsetting); owned by this face.
  hb_face_t* Face() const { return FFace; }
  hb_font_t* Font() const { return FFont; }

 private:
  TShapingFace(std::string Path, int Index, hb_face_t* Face);

  std::string FPath;
  int FIndex;
  hb_face_t* FFace;
  hb_font_t* FFont;
  int FUnitsPerEm;
};

// TShapingFace::Load(File.Path, File.Index), kept for the process once
// loaded: the same file is loaded once however often it is asked for.
std::shared_ptr<const TShapingFace> LoadShapingFace(const TFontFile& File);
