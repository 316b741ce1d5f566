#pragma once
// Stored texts and the numbers they read as, shared by the tests of the
// conversion itself and of reading it back from the registry file.

#include <climits>
#include <optional>
#include <string>
#include <vector>

struct TStoredTextCase {
  std::string Text;
  std::optional<int> Number;  // none: the text reads as the caller's default
};

inline const std::vector<TStoredTextCase>& StoredTextCases() {
  static const std::vector<TStoredTextCase> cases = {
      // Decimal digits, with leading blanks and signs.
      {"1", 1},
      {"0", 0},
      {" 1", 1},
      {"   1", 1},
      {"+1", 1},
      {"-1", -1},
      {"  -17", -17},
      {"007", 7},
      {"-0", 0},
      // Hexadecimal after each prefix, prefix and letters in either case.
      {"$1A", 26},
      {"$1a", 26},
      {"x1A", 26},
      {"X1a", 26},
      {"0x1A", 26},
      {"0X1a", 26},
      {" $ff", 255},
      // The ends of the 32-bit range.
      {"2147483647", INT_MAX},
      {"2147483648", std::nullopt},
      {"-2147483648", INT_MIN},
      {"-2147483649", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"$7FFFFFFF", INT_MAX},
      {"$80000000", INT_MIN},
      {"$FFFFFFFF", -1},
      {"$000000001", 1},
      {"$100000000", std::nullopt},
      // Anything left over, or nothing at all.
      {"1 ", std::nullopt},
      {"0.0", std::nullopt},
      {"1e3", std::nullopt},
      {"- 1", std::nullopt},
      {"+-1", std::nullopt},
      {"\t1", std::nullopt},  // only spaces count as blanks
      {"-$1A", std::nullopt},
      {"+0x1A", std::nullopt},
      {"-x1", std::nullopt},
      {"$1G", std::nullopt},
      {"0x1g", std::nullopt},
      {"12a", std::nullopt},
      {"abc", std::nullopt},
      {"$", std::nullopt},
      {"x", std::nullopt},
      {"0x", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
  };
  return cases;
}
