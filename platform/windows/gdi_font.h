#pragma once
// An installed font as GDI gives it: a family in a style at one size,
// selected into a device context of its own, with the font file's bytes
// and the glyphs it has for characters.

#include <windows.h>

#include <cstdint>
#include <string>

class TGdiFont {
 public:
  // Family in the style, its em EmHeight pixels high. GDI takes the
  // nearest installed face when the family has none in that style (and
  // makes bold or italic letters itself when it has no such face).
  TGdiFont(const std::wstring& Family, bool Bold, bool Italic, int EmHeight);
  ~TGdiFont();
  TGdiFont(const TGdiFont&) = delete;
  TGdiFont& operator=(const TGdiFont&) = delete;

  bool Valid() const { return FFont != nullptr; }
  HDC Dc() const { return FDc; }
  // The family of the face GDI chose.
  std::wstring FaceName() const;
  // A table of the face's font file by its tag ("glyf" as TableTag
  // spells it); 0 for the face's whole file (for one face of a collection,
  // from its table directory on). Empty when GDI has no such data.
  std::string Data(std::uint32_t Tag) const;
  // Whether the face has a glyph for every character of Text (UTF-16
  // units; a surrogate pair is not looked up here).
  bool HasGlyphsFor(const std::wstring& Text) const;

 private:
  HDC FDc = nullptr;
  HFONT FFont = nullptr;
  HGDIOBJ FPrevious = nullptr;
};
