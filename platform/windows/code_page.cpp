// Code page conversion on Windows, through the system's own tables:
// MultiByteToWideChar and WideCharToMultiByte with their best fits.

#include <windows.h>

#include <string>

#include "platform/code_page.h"
#include "platform/windows/wide_text.h"

namespace {

// The character of one byte sequence, or none (an empty result) when the
// code page does not define it. The system's tables give a byte that a
// code page leaves undefined (0x81 in 1252) the control character of the
// same number; that counts as undefined too.
std::wstring DecodeSequence(const char* Bytes, int Length, int CodePage) {
  wchar_t units[2];
  const int count = MultiByteToWideChar(static_cast<UINT>(CodePage), MB_ERR_INVALID_CHARS, Bytes, Length, units, 2);
  if (count <= 0) return L"";
  const auto first = static_cast<unsigned char>(Bytes[0]);
  if (Length == 1 && count == 1 && first >= 0x80 && first <= 0x9F && units[0] == first) return L"";
  return std::wstring(units, static_cast<std::size_t>(count));
}

}  // namespace

std::string CodePageToUtf8(std::string_view Bytes, int CodePage) {
  if (CodePage == Utf8CodePage) return ValidUtf8(Bytes);
  if (!IsValidCodePage(static_cast<UINT>(CodePage))) return "";
  std::wstring wide;
  for (std::size_t at = 0; at < Bytes.size();) {
    // A lead byte of a double-byte code page takes the byte after it.
    const bool lead = IsDBCSLeadByteEx(static_cast<UINT>(CodePage), static_cast<BYTE>(Bytes[at])) != 0;
    const int length = lead && at + 1 < Bytes.size() ? 2 : 1;
    const std::wstring character = DecodeSequence(Bytes.data() + at, length, CodePage);
    if (character.empty()) {
      wide += L'?';
      ++at;  // the byte after a bad lead byte starts afresh
    } else {
      wide += character;
      at += static_cast<std::size_t>(length);
    }
  }
  return WideToUtf8(wide);
}

// One character at a time, so that a character outside the code page,
// even one of two UTF-16 units, becomes a single "?".
std::string Utf8ToCodePage(std::string_view Utf8, int CodePage) {
  if (CodePage == Utf8CodePage) return ValidUtf8(Utf8);
  if (!IsValidCodePage(static_cast<UINT>(CodePage))) return "";
  const std::wstring wide = Utf8ToWide(Utf8);
  std::string result;
  for (std::size_t at = 0; at < wide.size();) {
    const bool pair = IS_HIGH_SURROGATE(wide[at]) && at + 1 < wide.size() && IS_LOW_SURROGATE(wide[at + 1]);
    const int units = pair ? 2 : 1;
    char bytes[8];
    BOOL usedDefault = FALSE;
    const int length = WideCharToMultiByte(static_cast<UINT>(CodePage), 0, wide.data() + at, units, bytes,
                                           sizeof bytes, "?", &usedDefault);
    if (length <= 0 || usedDefault) {
      result += '?';
    } else {
      result.append(bytes, static_cast<std::size_t>(length));
    }
    at += static_cast<std::size_t>(units);
  }
  return result;
}
