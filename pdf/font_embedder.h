#pragma once
// The texts of a document outside code page 1252: converted to Unicode,
// shaped and drawn in an installed font that has their letters, which the
// document then embeds, cut down to the glyphs drawn. The embedder
// numbers its fonts' objects itself, from the document's object table.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "pdf/embedded_font.h"
#include "pdf/object_table.h"
#include "pdf/pdf_buffer.h"

// The bytes the standard font Face (0 to 13) draws Text in, Text being in
// CodePage: Text itself when it is plain ASCII or in code page 1252, or
// for Symbol and ZapfDingbats (12, 13), which draw their own signs; its
// code page 1252 bytes when it is UTF-8 (code page 65001) that code page
// 1252 holds exactly. None when it needs an embedded font.
std::optional<std::string> StandardFontBytes(int Face, int CodePage, const std::string& Text);

class TFontEmbedder {
 public:
  // Forgets the fonts of the document before, and its chosen faces.
  void Clear();

  // Chooses the faces that DrawText will draw Texts in (in CodePage, for
  // the standard font Face): one installed face for all of them where one
  // has all their letters, so that they share one typeface; otherwise each
  // text will get the first face that has its own letters. False when a
  // text needs an embedded font and no installed face has all its letters.
  bool ChooseFaces(int Face, int CodePage, const std::vector<std::string>& Texts);

  // Draws Text, whose bytes are in CodePage, into Content in an embedded
  // font that stands in for the standard font Face (0 to 13) at Size
  // points, the pen at (X, Y) in PDF's own space (y up). False, with
  // nothing drawn, when the text needs no such font (StandardFontBytes has
  // it) or no installed font has all its letters.
  bool DrawText(TPDFBuffer& Content, int Face, int Size, int CodePage, long long X, long long Y,
                const std::string& Text);
  // Whether DrawText would draw Text.
  bool Draws(int Face, int CodePage, const std::string& Text) const { return Choose(Face, CodePage, Text).Face != nullptr; }
  // The width in points of Text as DrawText draws it: the advance of the
  // shaped text. None when DrawText would not draw it.
  std::optional<double> TextWidth(int Face, int Size, int CodePage, const std::string& Text) const;

  // Cuts the fonts down to the glyphs drawn; returns about how many bytes
  // their objects will take, no fewer.
  std::size_t MakePrograms();
  // Reserves the fonts' objects in Objects and writes them, each font's
  // together, in the order the fonts were first used.
  void WriteFonts(TObjectTable& Objects);
  // The fonts' lines of the page resources' font dictionary, once they are
  // written: "/FE<n> <object> 0 R ".
  void WriteResources(TPDFBuffer& Resources) const;

 private:
  // The installed face that draws Text, with Text in UTF-8 and shaped in
  // it; no face when the text needs none or none has its letters.
  struct TChoice {
    std::shared_ptr<const TFontFace> Face;
    std::string Utf8;
    TShapedText Glyphs;
    bool SyntheticBold = false;
  };
  TChoice Choose(int Face, int CodePage, const std::string& Text) const;

  TEmbeddedFonts FFonts;
  // The face ChooseFaces found for all the texts of a standard font.
  std::vector<std::pair<int, std::shared_ptr<const TFontFace>>> FChosenFaces;
};
