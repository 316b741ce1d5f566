#pragma once
// TrueType font files ("sfnt") as bytes: the numbers in their tables, a
// table of a font, a glyph's outline, and a font put together from some
// tables. GDI hands fonts over as bytes; these read and check them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/font_rules.h"  // TableTag

// The big-endian number of Size bytes at Offset, or 0 when Bytes is shorter.
std::uint32_t UnsignedAt(std::string_view Bytes, std::size_t Offset, int Size);
std::int32_t SignedAt(std::string_view Bytes, std::size_t Offset, int Size);

// Whether Font is one font with TrueType outlines, not a collection.
bool IsSingleTrueTypeFont(std::string_view Font);

// The table Tag of the single font Font; none when it has no such table
// or the table runs past the end.
std::optional<std::string_view> FontTable(std::string_view Font, std::uint32_t Tag);

// The face of the collection Collection ("ttcf") whose table directory
// is the one Face starts with; none when there is no such face.
std::optional<int> FaceIndexInCollection(std::string_view Collection, std::string_view Face);

// The outline bytes of Glyph in a font's "loca" and "glyf" tables, as the
// "head" table says loca is laid out; none when the glyph is not there.
std::optional<std::string_view> GlyphOutline(std::string_view Head, std::string_view Loca, std::string_view Glyf,
                                             std::uint32_t Glyph);

// A font file of these tables, sorted by tag, with each table's checksum
// and the whole file's checksum adjustment in "head".
std::string FontFromTables(std::vector<std::pair<std::uint32_t, std::string>> Tables);
