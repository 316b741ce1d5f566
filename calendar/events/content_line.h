#pragma once
// What the reader's own scans of a calendar's text (component_depth,
// calendar_pieces, distant_events, plain_events, timing_names) take from
// one content line: its name, compared in any case as libical compares
// names, and where a folded line continues.

#include <algorithm>
#include <string_view>

constexpr char UpperAscii(char C) { return C >= 'a' && C <= 'z' ? static_cast<char>(C - 'a' + 'A') : C; }

// A line that begins with a space or a tab continues the one before.
constexpr bool IsFold(char C) { return C == ' ' || C == '\t'; }

// Whether Text, in any case, is Name (written in upper case).
inline bool IsNamed(std::string_view Text, std::string_view Name) {
  return Text.size() == Name.size() &&
         std::equal(Text.begin(), Text.end(), Name.begin(), [](char A, char B) { return UpperAscii(A) == B; });
}

// Line's name: what comes before its parameters or value.
inline std::string_view PropertyName(std::string_view Line) {
  std::size_t End = 0;
  while (End < Line.size() && Line[End] != ';' && Line[End] != ':') ++End;
  return Line.substr(0, End);
}
