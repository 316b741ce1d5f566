#pragma once
// What the reader's own scans of a calendar's text (component_depth,
// calendar_pieces, distant_events, plain_events, timing_names) take from
// one content line: its name, compared in any case as libical compares
// names, where a folded line continues, and whether it holds a control
// character.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

constexpr char UpperAscii(char C) { return C >= 'a' && C <= 'z' ? static_cast<char>(C - 'a' + 'A') : C; }

// A line that begins with a space or a tab continues the one before.
constexpr bool IsFold(char C) { return C == ' ' || C == '\t'; }

// Whether Text, in any case, is Name (written in upper case).
inline bool IsNamed(std::string_view Text, std::string_view Name) {
  return Text.size() == Name.size() &&
         std::equal(Text.begin(), Text.end(), Name.begin(), [](char A, char B) { return UpperAscii(A) == B; });
}

// How many 8-byte words at the start of Text hold no byte below 0x20 and
// no DEL: the bulk of a line, looked at a word at a time.
inline std::size_t PlainWords(std::string_view Text) {
  constexpr std::uint64_t Ones = 0x0101010101010101, Highs = Ones * 0x80;
  std::size_t Words = 0;
  for (; (Words + 1) * 8 <= Text.size(); ++Words) {
    std::uint64_t Word;
    std::memcpy(&Word, Text.data() + Words * 8, 8);
    const std::uint64_t Del = Word ^ (Ones * 0x7F);
    // A byte below 0x20 (or 0x00 after the XOR) borrows into its high bit.
    if ((((Word - Ones * 0x20) & ~Word) | ((Del - Ones) & ~Del)) & Highs) break;
  }
  return Words;
}

// Whether Text holds a control character (a tab among them) or DEL.
inline bool HasControlCharacter(std::string_view Text) {
  const std::string_view Rest = Text.substr(PlainWords(Text) * 8);
  return std::any_of(Rest.begin(), Rest.end(),
                     [](char C) { return static_cast<unsigned char>(C) < 0x20 || C == 0x7F; });
}

// Line's name: what comes before its parameters or value.
inline std::string_view PropertyName(std::string_view Line) {
  std::size_t End = 0;
  while (End < Line.size() && Line[End] != ';' && Line[End] != ':') ++End;
  return Line.substr(0, End);
}
