// The window font's widths on Linux: those of Liberation Sans, the font
// that stands in for "MS Sans Serif" with the widths the window was
// designed with, made at build time from its file. A measure needs no font
// file, fontconfig or HarfBuzz at run time, and the same text measures the
// same on every machine.

#include <algorithm>
#include <cstdint>

#include "platform/code_page.h"
#include "platform/posix/window_font_widths.h"
#include "platform/utf8.h"
#include "platform/window_font.h"

namespace {

int PixelsOf(std::uint32_t Character) {
  const TCharacterWidth* end = WindowFontWidths + WindowFontWidthCount;
  const TCharacterWidth* found = std::lower_bound(
      WindowFontWidths, end, Character, [](const TCharacterWidth& Entry, std::uint32_t C) { return Entry.Character < C; });
  return found != end && found->Character == Character ? found->Pixels : WindowFontMissingWidth;
}

}  // namespace

int TextWidthInWindowFont(const std::string& Text, int CodePage) {
  const std::string utf8 = CodePageToUtf8(Text, CodePage);
  int width = 0;
  for (std::size_t at = 0; at < utf8.size();) width += PixelsOf(NextUtf8Character(utf8, at));
  return width;
}
