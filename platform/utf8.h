#pragma once
// UTF-8 read one character at a time, the one reading every layer uses.
// A byte sequence that is no UTF-8 reads as U+FFFD: a stray continuation
// byte, a lead byte that leads nothing, a character cut short, an overlong
// form, a surrogate or a value past U+10FFFF. Each such stretch stands for
// one U+FFFD as long as it could still have become a character (Unicode's
// "maximal subpart"), so that the next character is never swallowed.

#include <cstddef>
#include <string_view>

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

struct TUtf8Character {
  char32_t CodePoint = ReplacementCharacter;
  std::size_t Length = 1;  // the bytes it takes, 1 to 4
};

// The character Utf8 starts with; Utf8 is not empty.
TUtf8Character DecodeUtf8(std::string_view Utf8);

// The character at Utf8[At], moving At past it.
inline char32_t NextUtf8Character(std::string_view Utf8, std::size_t& At) {
  const TUtf8Character character = DecodeUtf8(Utf8.substr(At));
  At += character.Length;
  return character.CodePoint;
}

// C0 controls, DEL and the C1 controls (U+0080 to U+009F): characters that
// act on a terminal instead of showing.
constexpr bool IsControlCharacter(char32_t CodePoint) {
  return CodePoint < 0x20 || (CodePoint >= 0x7F && CodePoint <= 0x9F);
}
