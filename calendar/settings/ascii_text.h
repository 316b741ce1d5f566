#pragma once
// Character tests for the registry file, which is ASCII in its syntax and
// compares key and value names without regard to case, as the registry does.

#include <string_view>

inline char ToLowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

inline bool StartsWithNoCase(std::string_view Text, std::string_view Prefix) {
  if (Text.size() < Prefix.size()) return false;
  for (std::size_t i = 0; i < Prefix.size(); ++i) {
    if (ToLowerAscii(Text[i]) != ToLowerAscii(Prefix[i])) return false;
  }
  return true;
}

inline bool EqualsNoCase(std::string_view A, std::string_view B) {
  return A.size() == B.size() && StartsWithNoCase(A, B);
}
