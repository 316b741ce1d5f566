// The window font's widths on Linux: those of Liberation Sans, the font
// that stands in for "MS Sans Serif" with the widths the window was
// designed with, made at build time from its file. A measure needs no font
// file, fontconfig or HarfBuzz at run time, and the same text measures the
// same on every machine.

#include <algorithm>
#include <cstdint>

#include "platform/code_page.h"
#include "platform/posix/window_font_widths.h"
#include "platform/window_font.h"

namespace {

// The code point that starts at Text[At], and moves At past it; U+FFFD for a
// byte that starts no UTF-8 sequence.
std::uint32_t NextCharacter(const std::string& Text, std::size_t& At) {
  const auto lead = static_cast<unsigned char>(Text[At++]);
  const int length = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (length < 0) return 0xFFFD;
  std::uint32_t character = length == 0 ? lead : lead & (0x3F >> length);
  for (int i = 0; i < length; ++i, ++At) {
    if (At >= Text.size() || (static_cast<unsigned char>(Text[At]) & 0xC0) != 0x80) return 0xFFFD;
    character = character << 6 | (static_cast<unsigned char>(Text[At]) & 0x3F);
  }
  return character;
}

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
  for (std::size_t at = 0; at < utf8.size();) width += PixelsOf(NextCharacter(utf8, at));
  return width;
}
