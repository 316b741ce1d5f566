#include "pdf/glyph_text.h"

#include <cmath>
#include <string_view>

#include "platform/hex.h"

namespace {

// Where a glyph is drawn, in font units from the pen's start.
struct TPlace {
  double X = 0;
  double Y = 0;
};

}  // namespace

void WriteGlyphText(TPDFBuffer& Content, const TEmbeddedFont& Font, int Size, long long X, long long Y,
                    const TShapedText& Glyphs, const std::vector<std::uint16_t>& Codes, bool SyntheticBold) {
  const double unitsPerEm = Font.Face().Metrics().UnitsPerEm;
  const double points = Size / unitsPerEm;  // a font unit on the page
  std::vector<TPlace> places;
  places.reserve(Glyphs.size());
  double penX = 0;
  double penY = 0;
  for (const TShapedGlyph& glyph : Glyphs) {
    places.push_back({penX + glyph.XOffset, penY + glyph.YOffset});
    penX += glyph.XAdvance;
    penY += glyph.YAdvance;
  }

  if (SyntheticBold) WriteLine(Content, "q");
  WriteLine(Content, "BT");
  WriteLine(Content, "/FE", Font.Number(), " ", Size, " Tf");
  if (SyntheticBold) {
    WriteLine(Content, "2 Tr");
    WriteLine(Content, TDecimal{Size / 30.0}, " w");
  }
  WriteLine(Content, X, " ", Y, " Td");
  TPlace origin;  // of the current line, where the last Td put it
  for (std::size_t first = 0; first < Glyphs.size();) {
    std::size_t last = first;
    while (last + 1 < Glyphs.size() && places[last + 1].Y == places[first].Y) ++last;
    const TPlace start = places[first];
    if (start.X != origin.X || start.Y != origin.Y)
      WriteLine(Content, TDecimal{(start.X - origin.X) * points}, " ", TDecimal{(start.Y - origin.Y) * points}, " Td");
    origin = start;
    // Where the text position stands, in thousandths of an em from the
    // line's origin: each glyph moves it by its /W width, and a number
    // in the array moves it back by that many thousandths.
    double position = 0;
    Content.Append("[<");
    for (std::size_t i = first; i <= last; ++i) {
      const double wanted = (places[i].X - start.X) * 1000 / unitsPerEm;
      const long long adjustment = std::llround(position - wanted);
      if (adjustment != 0) {
        Content.Append("> ");
        AppendPiece(Content, adjustment);
        Content.Append(" <");
      }
      position -= static_cast<double>(adjustment);
      Content.Append(Hex(Codes[i], 4));
      position += Font.Codes().at(Codes[i]).Width;
    }
    WriteLine(Content, ">] TJ");
    first = last + 1;
  }
  WriteLine(Content, "ET");
  if (SyntheticBold) WriteLine(Content, "Q");
}
