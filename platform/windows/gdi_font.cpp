/*
 * Keeps one font selected into a memory device context for the object's whole life, so that each
 * query is answered for the face GDI chose. The constructor does not throw: a failed step leaves
 * FFont null, and the queries then return an empty or false result.
 */
#include "platform/windows/gdi_font.h"

#include <vector>

namespace {

// GetFontData takes a tag with its first letter in the lowest byte.
DWORD GdiTag(std::uint32_t Tag) {
  // The four bytes change places end for end: 0x676C7966 ("glyf") becomes 0x66796C67.
  return (Tag >> 24 & 0xFF) | (Tag >> 8 & 0xFF00) | (Tag << 8 & 0xFF0000) | (Tag << 24 & 0xFF000000);
}

}  // namespace

TGdiFont::TGdiFont(const std::wstring& Family, bool Bold, bool Italic, int EmHeight)
    : FDc(CreateCompatibleDC(nullptr)) {
  // The name must leave room for its closing zero, which the zeroed structure supplies, as copy
  // writes none.
  if (FDc == nullptr || Family.size() >= LF_FACESIZE) return;
  LOGFONTW wanted{};
  wanted.lfHeight = -EmHeight;  // negative: the em's height, not the cell's
  wanted.lfWeight = Bold ? FW_BOLD : FW_NORMAL;
  wanted.lfItalic = Italic ? TRUE : FALSE;
  wanted.lfCharSet = DEFAULT_CHARSET;
  wanted.lfOutPrecision = OUT_TT_ONLY_PRECIS;
  wanted.lfQuality = ANTIALIASED_QUALITY;
  Family.copy(wanted.lfFaceName, Family.size());
  FFont = CreateFontIndirectW(&wanted);
  if (FFont != nullptr) FPrevious = SelectObject(FDc, FFont);
}

TGdiFont::~TGdiFont() {
  // GDI does not delete a font that is still selected, so the previous one goes back first.
  if (FPrevious != nullptr) SelectObject(FDc, FPrevious);
  if (FFont != nullptr) DeleteObject(FFont);
  if (FDc != nullptr) DeleteDC(FDc);
}

std::wstring TGdiFont::FaceName() const {
  wchar_t name[LF_FACESIZE] = L"";
  const int length = Valid() ? GetTextFaceW(FDc, LF_FACESIZE, name) : 0;
  return length > 0 ? std::wstring(name) : std::wstring();
}

std::string TGdiFont::Data(std::uint32_t Tag) const {
  if (!Valid()) return "";
  const DWORD table = Tag == 0 ? 0 : GdiTag(Tag);
  // Without a buffer the call only tells the size.
  const DWORD size = GetFontData(FDc, table, 0, nullptr, 0);
  if (size == GDI_ERROR || size == 0) return "";
  std::string bytes(size, '\0');
  if (GetFontData(FDc, table, 0, bytes.data(), size) != size) return "";
  return bytes;
}

bool TGdiFont::HasGlyphsFor(const std::wstring& Text) const {
  if (!Valid()) return false;
  if (Text.empty()) return true;
  std::vector<WORD> glyphs(Text.size());
  if (GetGlyphIndicesW(FDc, Text.data(), static_cast<int>(Text.size()), glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS) ==
      GDI_ERROR)
    return false;
  for (const WORD glyph : glyphs)
    if (glyph == 0xFFFF) return false;
  return true;
}
