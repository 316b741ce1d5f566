#include "pdf/embedded_font.h"

#include <algorithm>
#include <cmath>

#include "platform/utf8.h"

namespace {

// Utf8Text's characters in the opposite order (each character's bytes
// kept together).
std::string ReversedCharacters(std::string_view Utf8Text) {
  std::string reversed;
  for (std::size_t at = 0; at < Utf8Text.size();) {
    const std::size_t length = DecodeUtf8(Utf8Text.substr(at)).Length;
    reversed.insert(0, Utf8Text.substr(at, length));
    at += length;
  }
  return reversed;
}

}  // namespace

TEmbeddedFont::TEmbeddedFont(std::shared_ptr<const TFontFace> Face, int Number)
    : FFace(std::move(Face)), FNumber(Number) {}

void TEmbeddedFont::AddText(std::string_view Utf8Text, const TShapedText& Glyphs) {
  std::vector<std::uint32_t> starts;
  for (const TShapedGlyph& glyph : Glyphs) starts.push_back(glyph.Cluster);
  std::sort(starts.begin(), starts.end());
  starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
  std::vector<bool> shown(starts.size(), false);

  for (const TShapedGlyph& glyph : Glyphs) {
    auto [use, added] = FGlyphs.try_emplace(glyph.Glyph);
    if (added) use->second.Width = Thousandths(FFace->GlyphAdvance(glyph.Glyph));
    const auto start = std::lower_bound(starts.begin(), starts.end(), glyph.Cluster);
    const auto index = static_cast<std::size_t>(start - starts.begin());
    if (shown[index]) continue;
    shown[index] = true;
    if (!use->second.Text.empty() || glyph.Cluster >= Utf8Text.size()) continue;
    const std::size_t end = index + 1 < starts.size() ? std::min<std::size_t>(starts[index + 1], Utf8Text.size())
                                                      : Utf8Text.size();
    const std::string_view characters = Utf8Text.substr(glyph.Cluster, end - glyph.Cluster);
    use->second.Text = glyph.RightToLeft ? ReversedCharacters(characters) : std::string(characters);
  }
}

std::vector<std::uint32_t> TEmbeddedFont::GlyphIds() const {
  std::vector<std::uint32_t> ids;
  ids.reserve(FGlyphs.size());
  for (const auto& entry : FGlyphs) ids.push_back(entry.first);
  return ids;
}

int TEmbeddedFont::Thousandths(double FontUnits) const {
  return static_cast<int>(std::lround(FontUnits * 1000 / FFace->Metrics().UnitsPerEm));
}

std::string TEmbeddedFont::BaseFont(bool Subset) const {
  std::string name;
  for (const char c : FFace->Metrics().PostScriptName)
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_')
      name += c;
  if (name.empty()) name = "Font";
  if (!Subset) return name;
  // FNV-1a over the glyph ids, spelt in base 26.
  std::uint64_t hash = 14695981039346656037ULL;
  for (const auto& entry : FGlyphs) {
    for (int shift = 0; shift < 32; shift += 8) {
      hash ^= (entry.first >> shift) & 0xFF;
      hash *= 1099511628211ULL;
    }
  }
  std::string tag(6, 'A');
  for (char& letter : tag) {
    letter = static_cast<char>('A' + hash % 26);
    hash /= 26;
  }
  return tag + "+" + name;
}

TEmbeddedFont& TEmbeddedFonts::For(const std::shared_ptr<const TFontFace>& Face) {
  for (TEmbeddedFont& font : FFonts)
    if (&font.Face() == Face.get()) return font;
  return FFonts.emplace_back(Face, static_cast<int>(FFonts.size()) + 1);
}
