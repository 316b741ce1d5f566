#include "platform/windows/font_metrics.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/font_rules.h"
#include "platform/windows/font_tables.h"

namespace {

// The PostScript name (name 6) from the "name" table: the Windows entry
// in UTF-16, else the Macintosh one in ASCII.
std::string PostScriptName(std::string_view Names) {
  const std::size_t count = UnsignedAt(Names, 2, 2);
  const std::size_t strings = UnsignedAt(Names, 4, 2);
  std::string mac;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t record = 6 + 12 * i;
    if (UnsignedAt(Names, record + 6, 2) != 6) continue;
    const std::uint32_t platform = UnsignedAt(Names, record, 2);
    const std::size_t length = UnsignedAt(Names, record + 8, 2);
    const std::size_t offset = strings + UnsignedAt(Names, record + 10, 2);
    if (offset + length > Names.size()) continue;
    const std::string_view text = Names.substr(offset, length);
    if (platform == 3) {
      std::string name;
      for (std::size_t at = 0; at + 1 < text.size(); at += 2) {
        const std::uint32_t unit = UnsignedAt(text, at, 2);
        if (unit < 0x80) name += static_cast<char>(unit);
      }
      return name;
    }
    if (platform == 1 && mac.empty()) mac = std::string(text);
  }
  return mac;
}

}  // namespace

TFontMetrics ReadFontMetrics(const TGdiFont& Font, int UnitsPerEm, int Scale) {
  TFontMetrics metrics;
  metrics.UnitsPerEm = UnitsPerEm;
  // Ascent and descent as the face's horizontal header gives them (GDI's
  // "Mac" measures; both 0 where it has none), the capitals' height as its
  // OS/2 table does (0 where it has none).
  TGivenVerticalMetrics given;
  const UINT size = GetOutlineTextMetricsW(Font.Dc(), 0, nullptr);
  if (size > 0) {
    std::vector<char> buffer(size);
    auto* outline = reinterpret_cast<OUTLINETEXTMETRICW*>(buffer.data());
    if (GetOutlineTextMetricsW(Font.Dc(), size, outline) != 0) {
      const auto units = [Scale](double Pixels) { return static_cast<int>(std::lround(Pixels / Scale)); };
      const int ascent = units(outline->otmMacAscent);
      const int descent = units(outline->otmMacDescent);
      const int capHeight = units(outline->otmsCapEmHeight);
      if (ascent != 0 || descent != 0) {
        given.Ascent = ascent;
        given.Descent = descent;
      }
      if (capHeight > 0) given.CapHeight = capHeight;
    }
  }
  SetVerticalMetrics(metrics, given);
  // The box and the style from the face's own tables: GDI's measures
  // would show the bold or slant it adds itself where the face has none.
  const std::string head = Font.Data(TableTag("head"));
  metrics.XMin = SignedAt(head, 36, 2);
  metrics.YMin = SignedAt(head, 38, 2);
  metrics.XMax = SignedAt(head, 40, 2);
  metrics.YMax = SignedAt(head, 42, 2);
  const std::string os2 = Font.Data(TableTag("OS/2"));
  const std::string post = Font.Data(TableTag("post"));
  const std::uint32_t selection = UnsignedAt(os2, 62, 2);
  metrics.Weight = os2.size() >= 6 ? static_cast<int>(UnsignedAt(os2, 4, 2)) : 400;
  metrics.Bold = metrics.Weight >= 600;
  metrics.ItalicAngle = SignedAt(post, 4, 4) / 65536.0;
  metrics.Italic = (selection & 0x0201) != 0 || metrics.ItalicAngle != 0;  // italic or oblique
  metrics.FixedPitch = UnsignedAt(post, 12, 4) != 0;
  metrics.PostScriptName = PostScriptName(Font.Data(TableTag("name")));
  return metrics;
}
