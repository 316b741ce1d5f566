/*
 * Gives the shaped glyphs of each text two-byte codes and keeps what each code draws, how wide it
 * is and which characters it stands for. AddText splits the text among the glyphs, and CodeFor
 * finds or makes a code for each glyph with its characters. The tables CodeFor fills only grow,
 * and GlyphIds, and through it BaseFont, read them, so a subset's name is settled only after the
 * last AddText. TEmbeddedFonts keeps one such font per face object, matched by address.
 */
#include "pdf/embedded_font.h"

#include <algorithm>
#include <cmath>

#include "platform/utf8.h"

namespace {

// One cluster of a shaped text: its characters, in the order its glyphs
// take them, and how many of its glyphs have yet to take theirs.
struct TCluster {
  std::vector<std::string_view> Characters;
  bool RightToLeft = false;
  std::size_t GlyphsLeft = 0;
  std::size_t HandedOut = 0;

  // What the cluster's next glyph shows: one character, or all that are
  // left for its last glyph (none when there are none left).
  std::string Next() {
    const std::size_t left = Characters.size() - HandedOut;
    // Must run once for each glyph counted in GlyphsLeft, as the count reaching zero marks the
    // last one. Three characters over two glyphs go out as one, then two; one character over three
    // glyphs as one, none, none.
    const std::size_t count = --GlyphsLeft == 0 ? left : std::min<std::size_t>(1, left);
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += Characters[HandedOut + i];
    HandedOut += count;
    return text;
  }
};

std::vector<std::string_view> CharactersOf(std::string_view Utf8Text) {
  std::vector<std::string_view> characters;
  for (std::size_t at = 0; at < Utf8Text.size();) {
    const std::size_t length = DecodeUtf8(Utf8Text.substr(at)).Length;
    // Views into Utf8Text, not copies: they last only as long as the text does.
    characters.push_back(Utf8Text.substr(at, length));
    at += length;
  }
  return characters;
}

}  // namespace

TEmbeddedFont::TEmbeddedFont(std::shared_ptr<const TFontFace> Face, int Number)
    : FFace(std::move(Face)), FNumber(Number) {}

std::vector<std::uint16_t> TEmbeddedFont::AddText(std::string_view Utf8Text, const TShapedText& Glyphs) {
  std::vector<std::uint32_t> starts;
  for (const TShapedGlyph& glyph : Glyphs) starts.push_back(glyph.Cluster);
  std::sort(starts.begin(), starts.end());
  starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
  const auto clusterOf = [&starts](const TShapedGlyph& Glyph) {
    return static_cast<std::size_t>(std::lower_bound(starts.begin(), starts.end(), Glyph.Cluster) - starts.begin());
  };

  // A cluster runs from its start up to the next cluster's.
  std::vector<TCluster> clusters(starts.size());
  for (std::size_t index = 0; index < starts.size(); ++index) {
    // Clamped because substr throws on a start past the end of the text.
    const std::size_t begin = std::min<std::size_t>(starts[index], Utf8Text.size());
    const std::size_t end =
        index + 1 < starts.size() ? std::min<std::size_t>(starts[index + 1], Utf8Text.size()) : Utf8Text.size();
    clusters[index].Characters = CharactersOf(Utf8Text.substr(begin, end - begin));
  }
  for (const TShapedGlyph& glyph : Glyphs) {
    TCluster& cluster = clusters[clusterOf(glyph)];
    // Every glyph is counted before the first is coded, or Next could not tell a cluster's last
    // glyph.
    ++cluster.GlyphsLeft;
    cluster.RightToLeft = cluster.RightToLeft || glyph.RightToLeft;
  }
  for (TCluster& cluster : clusters)
    if (cluster.RightToLeft) std::reverse(cluster.Characters.begin(), cluster.Characters.end());

  std::vector<std::uint16_t> codes;
  codes.reserve(Glyphs.size());
  for (const TShapedGlyph& glyph : Glyphs) codes.push_back(CodeFor(glyph.Glyph, clusters[clusterOf(glyph)].Next()));
  return codes;
}

std::uint16_t TEmbeddedFont::CodeFor(std::uint32_t Glyph, const std::string& Text) {
  const auto known = FCodeOfUse.find({Glyph, Text});
  if (known != FCodeOfUse.end()) return known->second;
  const auto first = FFirstCodes.find(Glyph);
  std::uint32_t code = Glyph;
  // With glyph 36 first showing A and then B, A gets code 36 and B the lowest free code, say 1.
  // Glyph 1, coming later, finds its own id taken and has to move as well.
  if (first != FFirstCodes.end() || Glyph > 0xFFFF || FCodes.count(static_cast<std::uint16_t>(Glyph)) != 0) {
    // Codes are never given back, so the search resumes where it last stopped.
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
  // An advance of 1139 in a face of 2048 units per em gives 556.15, so 556.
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
    // The lowest digit comes first: a hash of 27 would spell BBAAAA.
    letter = static_cast<char>('A' + hash % 26);
    hash /= 26;
  }
  return tag + "+" + name;
}

TEmbeddedFont& TEmbeddedFonts::For(const std::shared_ptr<const TFontFace>& Face) {
  for (TEmbeddedFont& font : FFonts)
    if (&font.Face() == Face.get()) return font;
  // Adding a font can move the others in the vector, so a reference returned earlier may no longer
  // be used after it.
  return FFonts.emplace_back(Face, static_cast<int>(FFonts.size()) + 1);
}
