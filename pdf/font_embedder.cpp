#include "pdf/font_embedder.h"

#include "pdf/font_objects.h"
#include "pdf/glyph_text.h"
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

TFontEmbedder::TChoice TFontEmbedder::Choose(int Face, int CodePage, const std::string& Text) {
  TChoice choice;
  if (CodePage == WesternCodePage || IsPlainAscii(Text)) return choice;
  TFontStyle style;
  if (!StyleOfFace(Face, style)) return choice;
  choice.Utf8 = CodePageToUtf8(Text, CodePage);
  if (choice.Utf8.empty()) return choice;  // a code page this system cannot convert
  choice.Face = FindFontFace(choice.Utf8, style);
  choice.SyntheticBold = choice.Face && style.Bold && !choice.Face->Metrics().Bold;
  return choice;
}

bool TFontEmbedder::DrawText(TPDFBuffer& Content, int Face, int Size, int CodePage, long long X, long long Y,
                             const std::string& Text) {
  const TChoice choice = Choose(Face, CodePage, Text);
  if (!choice.Face) return false;
  const TShapedText glyphs = choice.Face->Shape(choice.Utf8);
  TEmbeddedFont& font = FFonts.For(choice.Face);
  font.AddText(choice.Utf8, glyphs);
  WriteGlyphText(Content, font, Size, X, Y, glyphs, choice.SyntheticBold);
  return true;
}

std::optional<double> TFontEmbedder::TextWidth(int Face, int Size, int CodePage, const std::string& Text) const {
  const TChoice choice = Choose(Face, CodePage, Text);
  if (!choice.Face) return std::nullopt;
  double advance = 0;
  for (const TShapedGlyph& glyph : choice.Face->Shape(choice.Utf8)) advance += glyph.XAdvance;
  return advance * Size / choice.Face->Metrics().UnitsPerEm;
}

std::size_t TFontEmbedder::MakePrograms() {
  // Besides the program, a glyph takes a few bytes in the widths and a
  // line in the ToUnicode map; the dictionaries and the map's frame take
  // about a kilobyte.
  constexpr std::size_t BytesPerGlyph = 64;
  constexpr std::size_t BytesPerFont = 2048;
  std::size_t bytes = 0;
  for (TEmbeddedFont& font : FFonts) {
    font.SetProgram(font.Face().Program(font.GlyphIds()));
    bytes += font.Program().Bytes.size() + BytesPerGlyph * font.Glyphs().size() + BytesPerFont;
  }
  return bytes;
}

void TFontEmbedder::WriteFonts(TObjectTable& Objects) {
  TPDFBuffer stream;
  for (TEmbeddedFont& font : FFonts) {
    const TFontProgram& program = font.Program();
    TEmbeddedFont::TObjects numbers;
    numbers.Type0 = Objects.Reserve();
    numbers.CIDFont = Objects.Reserve();
    numbers.Descriptor = Objects.Reserve();
    numbers.ToUnicode = Objects.Reserve();
    if (!program.Bytes.empty()) numbers.FontFile = Objects.Reserve();
    font.SetObjects(numbers);

    const std::string baseFont = font.BaseFont(program.Subset);
    WriteType0Font(Objects.Begin(numbers.Type0), font, baseFont);
    Objects.End();
    WriteCIDFont(Objects.Begin(numbers.CIDFont), font, baseFont);
    Objects.End();
    WriteFontDescriptor(Objects.Begin(numbers.Descriptor), font, baseFont);
    Objects.End();
    WriteToUnicode(Objects.Begin(numbers.ToUnicode), font, stream);
    Objects.End();
    if (numbers.FontFile == 0) continue;
    WriteFontFile2(Objects.Begin(numbers.FontFile), program);
    Objects.End();
  }
}

void TFontEmbedder::WriteResources(TPDFBuffer& Resources) const {
  for (const TEmbeddedFont& font : FFonts)
    WriteLine(Resources, "/FE", font.Number(), " ", font.Objects().Type0, " 0 R ");
}
