#include "calendar/events/title_text.h"

#include <algorithm>

#include "platform/utf8.h"

namespace {

constexpr std::string_view Replacement = "\xEF\xBF\xBD";  // U+FFFD

}  // namespace

std::string CleanTitle(std::string_view Raw) {
  // Printable ASCII, as most titles are, stands as it is.
  if (std::all_of(Raw.begin(), Raw.end(), [](char C) { return C >= 0x20 && C < 0x7F; })) return std::string(Raw);
  std::string Title;
  Title.reserve(Raw.size());
  while (!Raw.empty()) {
    const TUtf8Character Character = DecodeUtf8(Raw);
    if (IsControlCharacter(Character.CodePoint))
      Title += ' ';
    else if (Character.CodePoint == ReplacementCharacter)
      Title += Replacement;  // the character itself, or bytes that are none
    else
      Title += Raw.substr(0, Character.Length);
    Raw.remove_prefix(Character.Length);
  }
  return Title;
}
