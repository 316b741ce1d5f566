/*
 * Reads and writes the TrueType file layout, whose numbers are big-endian. Lookups go through
 * UnsignedAt, which checks bounds, and give nullopt where a table, face or outline does not fit
 * its data. The views returned point into the caller's bytes and are valid only as long as those
 * are. FontFromTables goes the other way and lays out a new file from separate tables.
 */
#include "platform/windows/font_tables.h"

#include <algorithm>

namespace {

constexpr std::uint32_t TrueTypeVersion = 0x00010000;
constexpr std::uint32_t AppleTrueType = TableTag("true");
constexpr std::uint32_t CollectionTag = TableTag("ttcf");

// Writes the low Size bytes, highest first: 0x1234 in 2 bytes becomes 0x12, 0x34.
void AppendUnsigned(std::string& Out, std::uint32_t Value, int Size) {
  for (int shift = 8 * (Size - 1); shift >= 0; shift -= 8) Out += static_cast<char>((Value >> shift) & 0xFF);
}

// The sum of Bytes as big-endian 32-bit numbers, the last padded with zeros.
std::uint32_t Checksum(std::string_view Bytes) {
  // The sum wraps at 32 bits, as the format's checksums do. The bytes 00 00 00 01 02 add up to 1 +
  // 0x02000000.
  std::uint32_t sum = 0;
  for (std::size_t at = 0; at < Bytes.size(); at += 4) {
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < 4; ++i)
      word = word << 8 | (at + i < Bytes.size() ? static_cast<unsigned char>(Bytes[at + i]) : 0u);
    sum += word;
  }
  return sum;
}

// The table directory of a single font: its first 12 bytes and a 16-byte
// record per table.
std::size_t DirectorySize(std::string_view Font) { return 12 + 16 * std::size_t{UnsignedAt(Font, 4, 2)}; }

}  // namespace

// A read past the end gives 0, the same as a stored 0, so a count read from an empty table simply
// ends the caller's loop. Size is at most 4.
std::uint32_t UnsignedAt(std::string_view Bytes, std::size_t Offset, int Size) {
  if (Offset + static_cast<std::size_t>(Size) > Bytes.size()) return 0;
  std::uint32_t value = 0;
  for (int i = 0; i < Size; ++i) value = value << 8 | static_cast<unsigned char>(Bytes[Offset + static_cast<std::size_t>(i)]);
  return value;
}

std::int32_t SignedAt(std::string_view Bytes, std::size_t Offset, int Size) {
  const std::uint32_t value = UnsignedAt(Bytes, Offset, Size);
  // Subtracts 2 to the number of bits when the top bit is set: 0xFFFE in 2 bytes is 65534 - 65536
  // = -2. Four bytes need only the cast, and shifting 1 by 32 would be undefined.
  if (Size < 4 && (value >> (8 * Size - 1)) != 0) return static_cast<std::int32_t>(value) - (1 << (8 * Size));
  return static_cast<std::int32_t>(value);
}

bool IsSingleTrueTypeFont(std::string_view Font) {
  const std::uint32_t version = UnsignedAt(Font, 0, 4);
  // A collection fails on its version tag, and a font without a glyf table fails on the last test.
  return (version == TrueTypeVersion || version == AppleTrueType) && Font.size() >= DirectorySize(Font) &&
         FontTable(Font, TableTag("glyf")).has_value();
}

std::optional<std::string_view> FontTable(std::string_view Font, std::uint32_t Tag) {
  const std::size_t tables = UnsignedAt(Font, 4, 2);
  for (std::size_t i = 0; i < tables; ++i) {
    const std::size_t record = 12 + 16 * i;
    if (record + 16 > Font.size()) break;
    if (UnsignedAt(Font, record, 4) != Tag) continue;
    const std::size_t offset = UnsignedAt(Font, record + 8, 4);
    const std::size_t length = UnsignedAt(Font, record + 12, 4);
    // Offset is tested first so that the subtraction cannot wrap; adding offset and length instead
    // could overflow a 32-bit size.
    if (offset > Font.size() || length > Font.size() - offset) return std::nullopt;
    return Font.substr(offset, length);
  }
  return std::nullopt;
}

std::optional<int> FaceIndexInCollection(std::string_view Collection, std::string_view Face) {
  if (UnsignedAt(Collection, 0, 4) != CollectionTag || Face.size() < 12) return std::nullopt;
  // A face is recognised by its table directory, whose records hold each table's checksum and
  // offset. The first face with an identical directory wins.
  const std::string_view directory = Face.substr(0, std::min(Face.size(), DirectorySize(Face)));
  const std::uint32_t faces = UnsignedAt(Collection, 8, 4);
  for (std::uint32_t i = 0; i < faces; ++i) {
    const std::size_t offset = UnsignedAt(Collection, 12 + 4 * std::size_t{i}, 4);
    if (offset < Collection.size() && Collection.substr(offset, directory.size()) == directory)
      return static_cast<int>(i);
  }
  return std::nullopt;
}

std::optional<std::string_view> GlyphOutline(std::string_view Head, std::string_view Loca, std::string_view Glyf,
                                             std::uint32_t Glyph) {
  const bool longOffsets = SignedAt(Head, 50, 2) != 0;  // indexToLocFormat
  const int size = longOffsets ? 4 : 2;
  const std::size_t entry = std::size_t{Glyph} * static_cast<std::size_t>(size);
  // An outline runs from its own loca entry to the next one, so both must be present. With short
  // offsets, glyph 3 reads the entries at bytes 6 and 8; values 50 and 80 mean glyf bytes 100 up
  // to 160. Equal entries give an empty outline, which is not the same as nullopt.
  if (entry + 2 * static_cast<std::size_t>(size) > Loca.size()) return std::nullopt;
  std::size_t start = UnsignedAt(Loca, entry, size);
  std::size_t end = UnsignedAt(Loca, entry + static_cast<std::size_t>(size), size);
  if (!longOffsets) {
    start *= 2;  // short offsets count 16-bit words
    end *= 2;
  }
  if (start > end || end > Glyf.size()) return std::nullopt;
  return Glyf.substr(start, end - start);
}

std::string FontFromTables(std::vector<std::pair<std::uint32_t, std::string>> Tables) {
  // Directory records must be in ascending tag order, because readers may search them by halving.
  // For six tables power is 4 and log2 is 2, giving a searchRange of 64 and a rangeShift of 32.
  std::sort(Tables.begin(), Tables.end());
  const auto count = static_cast<std::uint32_t>(Tables.size());
  std::uint32_t power = 1;
  int log2 = 0;
  while (power * 2 <= count) {
    power *= 2;
    ++log2;
  }
  std::string font;
  AppendUnsigned(font, TrueTypeVersion, 4);
  AppendUnsigned(font, count, 2);
  AppendUnsigned(font, power * 16, 2);                   // searchRange
  AppendUnsigned(font, static_cast<std::uint32_t>(log2), 2);  // entrySelector
  AppendUnsigned(font, count * 16 - power * 16, 2);      // rangeShift
  std::size_t offset = 12 + 16 * std::size_t{count};
  std::size_t headOffset = 0;
  for (auto& [tag, bytes] : Tables) {
    if (tag == TableTag("head") && bytes.size() >= 12) {
      // This must happen before either checksum is taken, since both count the field as zero. A
      // headOffset of 0 can mean "no head", as table data starts after the directory.
      bytes.replace(8, 4, 4, '\0');  // checkSumAdjustment, filled in below
      headOffset = offset;
    }
    AppendUnsigned(font, tag, 4);
    AppendUnsigned(font, Checksum(bytes), 4);
    AppendUnsigned(font, static_cast<std::uint32_t>(offset), 4);
    AppendUnsigned(font, static_cast<std::uint32_t>(bytes.size()), 4);
    // Rounds up to a multiple of 4, 5 bytes taking 8, and must agree with the padding appended
    // below. The record itself holds the unpadded length.
    offset += (bytes.size() + 3) / 4 * 4;
  }
  for (const auto& [tag, bytes] : Tables) {
    font += bytes;
    font.append((4 - bytes.size() % 4) % 4, '\0');
  }
  if (headOffset != 0) {
    std::string adjustment;
    // With this difference stored, the whole font sums to the constant. The head record's checksum
    // stays the one computed with the field at zero.
    AppendUnsigned(adjustment, 0xB1B0AFBAu - Checksum(font), 4);
    font.replace(headOffset + 8, 4, adjustment);
  }
  return font;
}
