/*
 * Fills a TFontMetrics from two sources: HarfBuzz's own metric, style and name queries, and
 * numbers read straight from the head and post tables. Font must be made from Face, since the
 * results of both are mixed. A table too short or absent reads as 0 and a metric not found as
 * nullopt, so neither stops the reading.
 */
#include "platform/posix/font_metrics.h"

#include <hb-ot.h>

#include <cmath>
#include <optional>

#include "platform/font_rules.h"

namespace {

// The big-endian number of Size bytes at Offset of a table, or 0 when the
// table is shorter.
std::int64_t TableNumber(hb_blob_t* Table, unsigned Offset, unsigned Size, bool Signed) {
  unsigned length = 0;
  const char* data = hb_blob_get_data(Table, &length);
  if (data == nullptr || length < Offset + Size) return 0;
  std::uint64_t value = 0;
  for (unsigned i = 0; i < Size; ++i) value = value << 8 | static_cast<unsigned char>(data[Offset + i]);
  // Two's complement by hand: the bytes FF 38 give 65336, whose top bit is set, so the result is
  // 65336 - 65536 = -200. A signed Size must be 1 to 7, or the shifts are undefined.
  if (Signed && (value >> (8 * Size - 1)) != 0) return static_cast<std::int64_t>(value) - (std::int64_t{1} << (8 * Size));
  return static_cast<std::int64_t>(value);
}

// Holds one reference to the table's blob and releases it once; a copy would release it a second
// time.
class TTable {
 public:
  TTable(hb_face_t* Face, hb_tag_t Tag) : FBlob(hb_face_reference_table(Face, Tag)) {}
  ~TTable() { hb_blob_destroy(FBlob); }
  TTable(const TTable&) = delete;
  TTable& operator=(const TTable&) = delete;
  int Int16(unsigned Offset) const { return static_cast<int>(TableNumber(FBlob, Offset, 2, true)); }
  std::uint32_t UInt32(unsigned Offset) const { return static_cast<std::uint32_t>(TableNumber(FBlob, Offset, 4, false)); }

 private:
  hb_blob_t* FBlob;
};

std::optional<int> Position(hb_font_t* Font, hb_ot_metrics_tag_t Tag) {
  hb_position_t value = 0;
  if (!hb_ot_metrics_get_position(Font, Tag, &value)) return std::nullopt;
  return value;
}

std::string PostScriptName(hb_face_t* Face) {
  char name[128];
  unsigned size = sizeof name;
  // size goes in as the buffer's capacity and comes back as the length written without the
  // terminator, so a long name is cut to at most 127 bytes.
  hb_ot_name_get_utf8(Face, HB_OT_NAME_ID_POSTSCRIPT_NAME, HB_LANGUAGE_INVALID, &size, name);
  return std::string(name, size);
}

}  // namespace

TFontMetrics ReadFontMetrics(hb_face_t* Face, hb_font_t* Font) {
  TFontMetrics metrics;
  metrics.UnitsPerEm = static_cast<int>(hb_face_get_upem(Face));
  SetVerticalMetrics(metrics, {Position(Font, HB_OT_METRICS_TAG_HORIZONTAL_ASCENDER),
                               Position(Font, HB_OT_METRICS_TAG_HORIZONTAL_DESCENDER),
                               Position(Font, HB_OT_METRICS_TAG_CAP_HEIGHT)});
  const TTable head(Face, HB_TAG('h', 'e', 'a', 'd'));
  metrics.XMin = head.Int16(36);
  metrics.YMin = head.Int16(38);
  metrics.XMax = head.Int16(40);
  metrics.YMax = head.Int16(42);
  const TTable post(Face, HB_TAG('p', 'o', 's', 't'));
  metrics.FixedPitch = post.UInt32(12) != 0;
  metrics.ItalicAngle = hb_style_get_value(Font, HB_STYLE_TAG_SLANT_ANGLE);
  metrics.Weight = static_cast<int>(std::lround(hb_style_get_value(Font, HB_STYLE_TAG_WEIGHT)));
  metrics.Bold = metrics.Weight >= 600;
  // A slanted face counts as italic even when its italic value is 0.
  metrics.Italic = hb_style_get_value(Font, HB_STYLE_TAG_ITALIC) > 0.5F || metrics.ItalicAngle != 0;
  metrics.PostScriptName = PostScriptName(Face);
  return metrics;
}
