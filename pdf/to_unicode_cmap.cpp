/*
 * Writes an embedded font's code-to-text map as CMap lines. The codes that have text are collected
 * first, then written between a fixed prologue and epilogue in counted blocks, with each text
 * turned from UTF-8 into UTF-16 hexadecimal.
 */
#include "pdf/to_unicode_cmap.h"

#include <string>
#include <string_view>
#include <vector>

#include "platform/hex.h"
#include "platform/utf8.h"

namespace {

// "<" + UTF-16BE of Utf8 in hexadecimal + ">".
std::string Utf16Hex(std::string_view Utf8) {
  std::string hex = "<";
  for (std::size_t at = 0; at < Utf8.size();) {
    const char32_t c = NextUtf8Character(Utf8, at);
    // Characters above U+FFFF need a surrogate pair: for U+1F600 the remainder is F600, whose
    // upper bits 3D give D83D and lower ten bits 200 give DE00.
    if (c >= 0x10000) {
      hex += Hex(0xD800 + ((c - 0x10000) >> 10), 4);
      hex += Hex(0xDC00 + ((c - 0x10000) & 0x3FF), 4);
    } else {
      hex += Hex(c, 4);
    }
  }
  return hex + ">";
}

std::string CodeHex(std::uint32_t Code) { return "<" + Hex(Code, 4) + ">"; }

}  // namespace

void WriteToUnicodeCMap(TPDFBuffer& Stream, const std::map<std::uint16_t, TEmbeddedFont::TCodeUse>& Codes) {
  constexpr std::size_t EntriesPerBlock = 100;  // the most one bfchar block may hold
  // Collected beforehand because a block states its count ahead of its lines. The pointers refer
  // to strings inside Codes, which must stay unchanged meanwhile.
  std::vector<std::pair<std::uint32_t, const std::string*>> entries;
  for (const auto& [code, use] : Codes)
    if (!use.Text.empty()) entries.emplace_back(code, &use.Text);

  WriteLine(Stream, "/CIDInit /ProcSet findresource begin");
  WriteLine(Stream, "12 dict begin");
  WriteLine(Stream, "begincmap");
  WriteLine(Stream, "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def");
  WriteLine(Stream, "/CMapName /Adobe-Identity-UCS def");
  WriteLine(Stream, "/CMapType 2 def");
  WriteLine(Stream, "1 begincodespacerange");
  // Declares codes as two bytes long, matching the four digits CodeHex asks for.
  WriteLine(Stream, "<0000> <FFFF>");
  WriteLine(Stream, "endcodespacerange");
  for (std::size_t first = 0; first < entries.size(); first += EntriesPerBlock) {
    // 250 entries make blocks of 100, 100 and 50; no entries make no block at all.
    const std::size_t count = std::min(EntriesPerBlock, entries.size() - first);
    WriteLine(Stream, count, " beginbfchar");
    for (std::size_t i = first; i < first + count; ++i)
      WriteLine(Stream, CodeHex(entries[i].first), " ", Utf16Hex(*entries[i].second));
    WriteLine(Stream, "endbfchar");
  }
  WriteLine(Stream, "endcmap");
  WriteLine(Stream, "CMapName currentdict /CMap defineresource pop");
  WriteLine(Stream, "end");
  WriteLine(Stream, "end");
}
