#include "pdf/to_unicode_cmap.h"

#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr char HexDigits[] = "0123456789ABCDEF";

void AppendHex16(std::string& Out, std::uint32_t Unit) {
  for (int shift = 12; shift >= 0; shift -= 4) Out += HexDigits[(Unit >> shift) & 0xF];
}

// The next character of Utf8 from At on; a byte that starts no UTF-8
// sequence reads as U+FFFD.
char32_t NextCharacter(std::string_view Utf8, std::size_t& At) {
  const auto lead = static_cast<unsigned char>(Utf8[At++]);
  const int more = lead >= 0xF0 && lead < 0xF8 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : lead < 0x80 ? 0 : -1;
  if (more < 0) return 0xFFFD;
  char32_t c = more == 0 ? lead : lead & (0x3F >> more);
  for (int i = 0; i < more; ++i) {
    if (At >= Utf8.size() || (static_cast<unsigned char>(Utf8[At]) & 0xC0) != 0x80) return 0xFFFD;
    c = c << 6 | (static_cast<unsigned char>(Utf8[At++]) & 0x3F);
  }
  return c;
}

// "<" + UTF-16BE of Utf8 in hexadecimal + ">".
std::string Utf16Hex(std::string_view Utf8) {
  std::string hex = "<";
  for (std::size_t at = 0; at < Utf8.size();) {
    const char32_t c = NextCharacter(Utf8, at);
    if (c >= 0x10000 && c <= 0x10FFFF) {
      AppendHex16(hex, 0xD800 + ((c - 0x10000) >> 10));
      AppendHex16(hex, 0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      AppendHex16(hex, c <= 0xFFFF ? c : 0xFFFD);
    }
  }
  return hex + ">";
}

std::string GlyphHex(std::uint32_t Glyph) {
  std::string hex = "<";
  AppendHex16(hex, Glyph);
  return hex + ">";
}

}  // namespace

void WriteToUnicodeCMap(TPDFBuffer& Stream, const std::map<std::uint32_t, TEmbeddedFont::TGlyphUse>& Glyphs) {
  constexpr std::size_t EntriesPerBlock = 100;  // the most one bfchar block may hold
  std::vector<std::pair<std::uint32_t, const std::string*>> entries;
  for (const auto& [glyph, use] : Glyphs)
    if (!use.Text.empty()) entries.emplace_back(glyph, &use.Text);

  WriteLine(Stream, "/CIDInit /ProcSet findresource begin");
  WriteLine(Stream, "12 dict begin");
  WriteLine(Stream, "begincmap");
  WriteLine(Stream, "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def");
  WriteLine(Stream, "/CMapName /Adobe-Identity-UCS def");
  WriteLine(Stream, "/CMapType 2 def");
  WriteLine(Stream, "1 begincodespacerange");
  WriteLine(Stream, "<0000> <FFFF>");
  WriteLine(Stream, "endcodespacerange");
  for (std::size_t first = 0; first < entries.size(); first += EntriesPerBlock) {
    const std::size_t count = std::min(EntriesPerBlock, entries.size() - first);
    WriteLine(Stream, count, " beginbfchar");
    for (std::size_t i = first; i < first + count; ++i)
      WriteLine(Stream, GlyphHex(entries[i].first), " ", Utf16Hex(*entries[i].second));
    WriteLine(Stream, "endbfchar");
  }
  WriteLine(Stream, "endcmap");
  WriteLine(Stream, "CMapName currentdict /CMap defineresource pop");
  WriteLine(Stream, "end");
  WriteLine(Stream, "end");
}
