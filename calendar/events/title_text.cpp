#include "calendar/events/title_text.h"

#include <cstddef>

namespace {

constexpr std::string_view Replacement = "\xEF\xBF\xBD";  // U+FFFD

// The length of the well-formed UTF-8 character at the start of Text
// (RFC 3629: no overlong forms, no surrogates, nothing above U+10FFFF), or
// 0 when there is none.
std::size_t CharacterLength(std::string_view Text) {
  const auto Byte = [&Text](std::size_t Index) { return static_cast<unsigned char>(Text[Index]); };
  const unsigned char Lead = Byte(0);
  if (Lead < 0x80) return 1;
  std::size_t Length = 0;
  unsigned char Low = 0x80, High = 0xBF;  // the range of the second byte
  if (Lead >= 0xC2 && Lead <= 0xDF) {
    Length = 2;
  } else if (Lead >= 0xE0 && Lead <= 0xEF) {
    Length = 3;
    if (Lead == 0xE0) Low = 0xA0;
    if (Lead == 0xED) High = 0x9F;
  } else if (Lead >= 0xF0 && Lead <= 0xF4) {
    Length = 4;
    if (Lead == 0xF0) Low = 0x90;
    if (Lead == 0xF4) High = 0x8F;
  } else {
    return 0;
  }
  if (Text.size() < Length || Byte(1) < Low || Byte(1) > High) return 0;
  for (std::size_t Index = 2; Index < Length; ++Index)
    if (Byte(Index) < 0x80 || Byte(Index) > 0xBF) return 0;
  return Length;
}

// U+0080 to U+009F, the C1 controls, are C2 80 to C2 9F.
bool IsControl(std::string_view Character) {
  const auto Lead = static_cast<unsigned char>(Character[0]);
  if (Character.size() == 1) return Lead < 0x20 || Lead == 0x7F;
  return Character.size() == 2 && Lead == 0xC2 && static_cast<unsigned char>(Character[1]) <= 0x9F;
}

}  // namespace

std::string CleanTitle(std::string_view Raw) {
  std::string Title;
  Title.reserve(Raw.size());
  while (!Raw.empty()) {
    const std::size_t Length = CharacterLength(Raw);
    if (Length == 0) {
      Title += Replacement;
      Raw.remove_prefix(1);
      continue;
    }
    const std::string_view Character = Raw.substr(0, Length);
    if (IsControl(Character))
      Title += ' ';
    else
      Title += Character;
    Raw.remove_prefix(Length);
  }
  return Title;
}
