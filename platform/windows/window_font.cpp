// The window font's widths on Windows: GDI measures the text in the font
// the window uses, "MS Sans Serif" at 13 pixels.

#include <windows.h>

#include <string>

#include "platform/code_page.h"
#include "platform/window_font.h"
#include "platform/windows/wide_text.h"

int TextWidthInWindowFont(const std::string& Text, int CodePage) {
  if (Text.empty()) return 0;
  // The text's bytes are in CodePage; GDI's ANSI calls read the system's
  // ANSI code page, so a text in another one goes through Unicode.
  const bool systemCodePage = static_cast<UINT>(CodePage) == GetACP();
  HDC screen = GetDC(nullptr);
  if (screen == nullptr) return 0;
  HFONT font = CreateFontA(-WindowFontPixelSize, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                           "MS Sans Serif");
  HGDIOBJ previous = SelectObject(screen, font);
  SIZE size{};
  BOOL measured = FALSE;
  if (systemCodePage || IsPlainAscii(Text)) {
    measured = GetTextExtentPoint32A(screen, Text.data(), static_cast<int>(Text.size()), &size);
  } else {
    const std::wstring wide = Utf8ToWide(CodePageToUtf8(Text, CodePage));
    measured = GetTextExtentPoint32W(screen, wide.data(), static_cast<int>(wide.size()), &size);
  }
  SelectObject(screen, previous);
  DeleteObject(font);
  ReleaseDC(nullptr, screen);
  return measured ? static_cast<int>(size.cx) : 0;
}
