#include "pdf/embedded_font.h"

#include <algorithm>
#include <cmath>

#include "platform/utf8.h"


TEmbeddedFont::TEmbeddedFont(std::shared_ptr<const TFontFace> Face, int Number)
    : FFace(std::move(Face)), FNumber(Number) {}

std::vector<std::uint16_t> TEmbeddedFont::AddText(std::string_view Utf8Text, const TShapedText& Glyphs) {
  std::vector<std::uint32_t> starts;
  for (const TShapedGlyph& glyph : Glyphs) starts.push_back(glyph.Cluster);
  std::sort(starts.begin(), starts.end());
  starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
  // Each cluster's characters in the order they are handed out to its
  // glyphs, and how many it has handed out.
  std::vector<std::vector<std::string_view>> pieces(starts.size());
  std::vector<std::size_t> glyphsLeft(starts.size(), 0);
  std::vector<std::size_t> handedOut(starts.size(), 0);
  for (std::size_t index = 0; index < starts.size(); ++index) {
    const std::size_t begin = std::min<std::size_t>(starts[index], Utf8Text.size());
    const std::size_t end =
        index + 1 < starts.size() ? std::min<std::size_t>(starts[index + 1], Utf8Text.size()) : Utf8Text.size();
    for (std::size_t at = begin; at < end;) {
      const std::size_t length = DecodeUtf8(Utf8Text.substr(at)).Length;
      pieces[index].push_back(Utf8Text.substr(at, length));
      at += length;
    }
  }
  const auto clusterOf = [&starts](const TShapedGlyph& Glyph) {
    return static_cast<std::size_t>(std::lower_bound(starts.begin(), starts.end(), Glyph.Cluster) - starts.begin());
  };
  for (const TShapedGlyph& glyph : Glyphs) {
    const std::size_t index = clusterOf(glyph);
    ++glyphsLeft[index];
    if (glyph.RightToLeft && glyphsLeft[index] == 1) std::reverse(pieces[index].begin(), pieces[index].end());
  }

  std::vector<std::uint16_t> codes;
  codes.reserve(Glyphs.size());
  for (const TShapedGlyph& glyph : Glyphs) {
    const std::size_t index = clusterOf(glyph);
    const std::vector<std::string_view>& characters = pieces[index];
    // One character each, the cluster's last glyph taking what is left.
    const std::size_t first = std::min(handedOut[index], characters.size());
    const std::size_t count = --glyphsLeft[index] == 0 ? characters.size() - first : std::min<std::size_t>(1, characters.size() - first);
    std::string text;
    for (std::size_t i = first; i < first + count; ++i) text += characters[i];
    handedOut[index] = first + count;
    codes.push_back(CodeFor(glyph.Glyph, text));
  }
  return codes;
}

std::uint16_t TEmbeddedFont::CodeFor(std::uint32_t Glyph, const std::string& Text) {
  const auto known = FCodeOfUse.find({Glyph, Text});
  if (known != FCodeOfUse.end()) return known->second;
  const auto first = FFirstCodes.find(Glyph);
  std::uint32_t code = Glyph;
  if (first != FFirstCodes.end() || Glyph > 0xFFFF || FCodes.count(static_cast<std::uint16_t>(Glyph)) != 0) {
    while (FLowestFreeCode <= 0xFFFF && FCodes.count(static_cast<std::uint16_t>(FLowestFreeCode)) != 0)
      ++FLowestFreeCode;
    if (FLowestFreeCode > 0xFFFF) return first != FFirstCodes.end() ? first->second : 0;
    code = FLowestFreeCode;
  }
  FCodesAreGlyphIds = FCodesAreGlyphIds && code == Glyph;
  const auto narrow = static_cast<std::uint16_t>(code);
  FCodes[narrow] = {Glyph, Thousandths(FFace->GlyphAdvance(Glyph)), Text};
  FCodeOfUse.emplace(std::make_pair(Glyph, Text), narrow);
  FFirstCodes.emplace(Glyph, narrow);
  return narrow;
}

std::vector<std::uint32_t> TEmbeddedFont::GlyphIds() const {
  std::vector<std::uint32_t> ids;
  ids.reserve(FCodes.size());
  for (const auto& entry : FCodes) ids.push_back(entry.second.Glyph);
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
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
  for (const std::uint32_t glyph : GlyphIds()) {
    for (int shift = 0; shift < 32; shift += 8) {
      hash ^= (glyph >> shift) & 0xFF;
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
