#include "platform/code_page.h"

#include <algorithm>

#include "platform/utf8.h"

bool IsPlainAscii(std::string_view Text) {
  return std::all_of(Text.begin(), Text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string ValidUtf8(std::string_view Utf8) {
  std::string valid;
  valid.reserve(Utf8.size());
  for (std::size_t at = 0; at < Utf8.size();) {
    const TUtf8Character character = DecodeUtf8(Utf8.substr(at));
    if (character.CodePoint == ReplacementCharacter && Utf8.substr(at, 3) != "\xEF\xBF\xBD")
      valid += '?';
    else
      valid.append(Utf8.substr(at, character.Length));
    at += character.Length;
  }
  return valid;
}

// A conversion is exact when the bytes read back as the text they came
// from: a character the code page lacks comes back as another one ("?",
// or a best fit), whichever way the system's tables write it.
std::optional<std::string> Utf8ToCodePageExactly(std::string_view Utf8, int CodePage) {
  if (ValidUtf8(Utf8) != Utf8) return std::nullopt;
  std::string bytes = Utf8ToCodePage(Utf8, CodePage);
  if (CodePageToUtf8(bytes, CodePage) != Utf8) return std::nullopt;
  return bytes;
}
