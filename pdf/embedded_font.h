#pragma once
// The fonts a page draws texts in besides the fourteen standard ones: an
// installed face each, embedded at the end as a Type 0 font with the
// glyphs the texts used. The page draws a glyph by a two-byte code that
// stands for one glyph and the characters it shows there, for the font's
// ToUnicode map; as long as no glyph shows two different texts, each
// glyph's code is its id in the full face.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/font_source.h"

class TEmbeddedFont {
 public:
  // What one code draws and stands for.
  struct TCodeUse {
    std::uint32_t Glyph = 0;  // its id in the full face
    int Width = 0;     // the glyph's advance, thousandths of an em, as the font's /W gives it
    std::string Text;  // the characters it shows, UTF-8; empty for a glyph that shows none of its own
  };

  // Number names the font's resource, "/FE" + Number.
  TEmbeddedFont(std::shared_ptr<const TFontFace> Face, int Number);

  // The numbers of the font's objects, once they are reserved (see
  // font_objects.h).
  struct TObjects {
    int Type0 = 0;       // the font the page's resources name
    int CIDFont = 0;     // its descendant, with the glyphs' widths
    int Descriptor = 0;  // the font descriptor
    int ToUnicode = 0;   // the map back to the characters
    int FontFile = 0;    // the font program; 0 when there is none
    int CIDToGIDMap = 0; // the codes' glyphs; 0 while the codes are the glyph ids
  };

  const TFontFace& Face() const { return *FFace; }
  int Number() const { return FNumber; }
  const TObjects& Objects() const { return FObjects; }
  void SetObjects(const TObjects& Value) { FObjects = Value; }

  // Records Glyphs, shaped from Utf8Text, and returns the code of each.
  // A cluster's characters (from its start up to the next cluster's) are
  // handed out to its glyphs in the order they stand on the line, one
  // each, its last glyph taking what is left, so that reading the glyphs
  // in order gives the characters in order and no glyph stands between
  // two characters without one of its own (a Devanagari vowel sign drawn
  // before its consonant); a glyph that gets none shows none. In a
  // right-to-left run they are handed out last first: readers spread a
  // glyph's characters over it left to right and then turn the whole
  // right-to-left word around, which puts them back in order (Arabic
  // lam-alef). Each distinct pair of a glyph and the characters it shows
  // has a code of its own, so that every drawn code maps back to exactly
  // what it stands for: a ZWNJ shaped as the space's glyph copies as a
  // ZWNJ, not as a space. A glyph's first pair is coded by the glyph id
  // where that code is still free, a later pair by the lowest free code
  // (and by the glyph's first code when all 65536 are taken).
  std::vector<std::uint16_t> AddText(std::string_view Utf8Text, const TShapedText& Glyphs);

  // Every code used, ascending.
  const std::map<std::uint16_t, TCodeUse>& Codes() const { return FCodes; }
  // Whether every code is the id of the glyph it draws, which the font
  // then says with "/CIDToGIDMap /Identity".
  bool CodesAreGlyphIds() const { return FCodesAreGlyphIds; }
  // Every glyph used, by id, ascending.
  std::vector<std::uint32_t> GlyphIds() const;
  // The program to embed, once the glyphs are all known.
  const TFontProgram& Program() const { return FProgram; }
  void SetProgram(TFontProgram Value) { FProgram = std::move(Value); }
  // Thousandths of an em for a measure in the face's units, rounded.
  int Thousandths(double FontUnits) const;

  // The font's name: the face's PostScript name, kept to letters, digits,
  // "-", "." and "_", preceded for a subset by six capitals and "+" that
  // follow from the glyphs used, so that two different subsets of one
  // face have different names.
  std::string BaseFont(bool Subset) const;

 private:
  std::shared_ptr<const TFontFace> FFace;
  int FNumber;
  // The code of Glyph showing Text, made on first use.
  std::uint16_t CodeFor(std::uint32_t Glyph, const std::string& Text);

  TObjects FObjects;
  std::map<std::uint16_t, TCodeUse> FCodes;
  std::map<std::pair<std::uint32_t, std::string>, std::uint16_t> FCodeOfUse;
  std::map<std::uint32_t, std::uint16_t> FFirstCodes;  // of each glyph
  bool FCodesAreGlyphIds = true;
  std::uint32_t FLowestFreeCode = 1;  // 0 stays the "missing" glyph's
  TFontProgram FProgram;
};

// A page's embedded fonts in the order of their first use, one per face.
class TEmbeddedFonts {
 public:
  // The font of Face, added (numbered after the others) on first use.
  TEmbeddedFont& For(const std::shared_ptr<const TFontFace>& Face);
  void Clear() { FFonts.clear(); }
  bool Empty() const { return FFonts.empty(); }

  auto begin() { return FFonts.begin(); }
  auto end() { return FFonts.end(); }
  auto begin() const { return FFonts.cbegin(); }
  auto end() const { return FFonts.cend(); }

 private:
  std::vector<TEmbeddedFont> FFonts;
};
