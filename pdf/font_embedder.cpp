#include "pdf/font_embedder.h"

#include <algorithm>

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

// Text in UTF-8 when it needs an embedded font in Face: none when a
// standard font draws it, or its code page is unknown here.
std::optional<std::string> TextForEmbedding(int Face, int CodePage, const std::string& Text) {
  if (StandardFontBytes(Face, CodePage, Text)) return std::nullopt;
  std::string utf8 = CodePageToUtf8(Text, CodePage);
  if (utf8.empty()) return std::nullopt;
  return utf8;
}

}  // namespace

std::optional<std::string> StandardFontBytes(int Face, int CodePage, const std::string& Text) {
  TFontStyle style;
  if (CodePage == WesternCodePage || IsPlainAscii(Text) || !StyleOfFace(Face, style)) return Text;
  if (CodePage == Utf8CodePage) return Utf8ToCodePageExactly(Text, WesternCodePage);
  return std::nullopt;
}

void TFontEmbedder::Clear() {
  FFonts.Clear();
  FChosenFaces.clear();
}

// The texts joined by spaces are what one face must have and shape.
bool TFontEmbedder::ChooseFaces(int Face, int CodePage, const std::vector<std::string>& Texts) {
  std::erase_if(FChosenFaces, [Face](const auto& Chosen) { return Chosen.first == Face; });
  TFontStyle style;
  if (!StyleOfFace(Face, style)) return true;
  std::vector<std::string> needing;
  for (const std::string& text : Texts)
    if (std::optional<std::string> utf8 = TextForEmbedding(Face, CodePage, text)) needing.push_back(std::move(*utf8));
  if (needing.empty()) return true;
  std::string joined;
  for (const std::string& text : needing) joined += (joined.empty() ? "" : " ") + text;
  if (std::shared_ptr<const TFontFace> face = FindFontFace(joined, style)) {
    FChosenFaces.emplace_back(Face, std::move(face));
    return true;
  }
  return std::all_of(needing.begin(), needing.end(),
                     [&style](const std::string& Text) { return FindFontFace(Text, style) != nullptr; });
}

// The face chosen for all of Face's texts, unless it cannot shape this
// one whole after all; then the first installed face that can.
TFontEmbedder::TChoice TFontEmbedder::Choose(int Face, int CodePage, const std::string& Text) const {
  TChoice choice;
  std::optional<std::string> utf8 = TextForEmbedding(Face, CodePage, Text);
  if (!utf8) return choice;
  choice.Utf8 = std::move(*utf8);
  TFontStyle style;
  StyleOfFace(Face, style);
  for (const auto& [chosenFor, chosen] : FChosenFaces) {
    if (chosenFor != Face) continue;
    choice.Glyphs = chosen->Shape(choice.Utf8);
    if (!HasMissingGlyph(choice.Glyphs)) choice.Face = chosen;
  }
  if (!choice.Face) {
    choice.Face = FindFontFace(choice.Utf8, style);
    if (!choice.Face) return choice;
    choice.Glyphs = choice.Face->Shape(choice.Utf8);
  }
  choice.SyntheticBold = style.Bold && !choice.Face->Metrics().Bold;
  return choice;
}

bool TFontEmbedder::DrawText(TPDFBuffer& Content, int Face, int Size, int CodePage, long long X, long long Y,
                             const std::string& Text) {
  const TChoice choice = Choose(Face, CodePage, Text);
  if (!choice.Face) return false;
  TEmbeddedFont& font = FFonts.For(choice.Face);
  const std::vector<std::uint16_t> codes = font.AddText(choice.Utf8, choice.Glyphs);
  WriteGlyphText(Content, font, Size, X, Y, choice.Glyphs, codes, choice.SyntheticBold);
  return true;
}

std::optional<double> TFontEmbedder::TextWidth(int Face, int Size, int CodePage, const std::string& Text) const {
  const TChoice choice = Choose(Face, CodePage, Text);
  if (!choice.Face) return std::nullopt;
  double advance = 0;
  for (const TShapedGlyph& glyph : choice.Glyphs) advance += glyph.XAdvance;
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
    bytes += font.Program().Bytes.size() + BytesPerGlyph * font.Codes().size() + BytesPerFont;
    if (!font.CodesAreGlyphIds()) bytes += 2 * (std::size_t{font.Codes().rbegin()->first} + 1);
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
    if (!font.CodesAreGlyphIds()) numbers.CIDToGIDMap = Objects.Reserve();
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
    if (numbers.FontFile != 0) {
      WriteFontFile2(Objects.Begin(numbers.FontFile), program);
      Objects.End();
    }
    if (numbers.CIDToGIDMap != 0) {
      WriteCIDToGIDMap(Objects.Begin(numbers.CIDToGIDMap), font);
      Objects.End();
    }
  }
}

void TFontEmbedder::WriteResources(TPDFBuffer& Resources) const {
  for (const TEmbeddedFont& font : FFonts)
    WriteLine(Resources, "/FE", font.Number(), " ", font.Objects().Type0, " 0 R ");
}
