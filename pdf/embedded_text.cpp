// TPrintPDF's texts outside code page 1252: converted to Unicode, shaped
// and drawn in an installed font that has their letters, which the
// document then embeds.

#include <algorithm>

#include "pdf/font_objects.h"
#include "pdf/glyph_text.h"
#include "pdf/pdfwriter.h"
#include "platform/code_page.h"
#include "platform/font_source.h"

namespace {

// The installed font that stands in for a standard font: Face 0 to 3 are
// Helvetica, 4 to 7 Courier, 8 to 11 Times, each regular, bold, oblique,
// bold oblique. Symbol and ZapfDingbats (12, 13) draw their own signs,
// whatever the code page, and have none.
bool StyleOfFace(int Face, TFontStyle& Style) {
  if (Face < 0 || Face > 11) return false;
  constexpr TFontKind kinds[] = {TFontKind::SansSerif, TFontKind::Monospace, TFontKind::Serif};
  Style.Kind = kinds[Face / 4];
  Style.Bold = Face % 4 == 1 || Face % 4 == 3;
  Style.Italic = Face % 4 >= 2;
  return true;
}

}  // namespace

bool TPrintPDF::DrawEmbeddedText(int X, int Y, const std::string& Text) {
  if (FCodePage == WesternCodePage || IsPlainAscii(Text)) return false;
  TFontStyle style;
  if (!StyleOfFace(FFont->Face, style)) return false;
  const std::string utf8 = CodePageToUtf8(Text, FCodePage);
  if (utf8.empty()) return false;  // a code page this system cannot convert
  const std::shared_ptr<const TFontFace> face = FindFontFace(utf8, style);
  if (!face) return false;
  const TShapedText glyphs = face->Shape(utf8);
  TEmbeddedFont& font = FEmbeddedFonts.For(face);
  font.AddText(utf8, glyphs);
  const bool syntheticBold = style.Bold && !face->Metrics().Bold;
  WriteGlyphText(FContent, font, FFont->Size, X, static_cast<long long>(FPageHeight) - Y, glyphs, syntheticBold);
  return true;
}

std::size_t TPrintPDF::MakeFontPrograms() {
  // Besides the program, a glyph takes a few bytes in the widths and a
  // line in the ToUnicode map; the dictionaries and the map's frame take
  // about a kilobyte.
  constexpr std::size_t BytesPerGlyph = 64;
  constexpr std::size_t BytesPerFont = 2048;
  std::size_t bytes = 0;
  for (TEmbeddedFont& font : FEmbeddedFonts) {
    font.SetProgram(font.Face().Program(font.GlyphIds()));
    bytes += font.Program().Bytes.size() + BytesPerGlyph * font.Glyphs().size() + BytesPerFont;
  }
  return bytes;
}

void TPrintPDF::WriteEmbeddedFonts() {
  TPDFBuffer stream;
  for (TEmbeddedFont& font : FEmbeddedFonts) {
    const TFontProgram& program = font.Program();
    const std::string baseFont = font.BaseFont(program.Subset);
    font.SetObject(FObjectCount + 1);
    StartObject();
    WriteType0Font(FObject, font, baseFont);
    FinishObject();
    StartObject();
    WriteCIDFont(FObject, font, baseFont);
    FinishObject();
    StartObject();
    WriteFontDescriptor(FObject, font, baseFont, program);
    FinishObject();
    StartObject();
    WriteToUnicode(FObject, font, stream);
    FinishObject();
    if (FontObjectCount(program) < 5) continue;
    StartObject();
    WriteFontFile2(FObject, program);
    FinishObject();
  }
}
