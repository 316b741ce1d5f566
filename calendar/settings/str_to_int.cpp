#include "calendar/settings/str_to_int.h"

#include <cstdint>
#include <string_view>

#include "calendar/settings/ascii_text.h"

namespace {

// The hexadecimal digits of Digits as a 32-bit pattern; false when there
// are none, when one is not a digit, or when the number needs more bits.
bool ParseHex(std::string_view Digits, std::uint32_t& Bits) {
  if (Digits.empty()) return false;
  std::uint64_t value = 0;
  for (const char c : Digits) {
    const int digit = HexDigitValue(c);
    if (digit < 0) return false;
    value = value * 16 + static_cast<std::uint64_t>(digit);
    if (value > UINT32_MAX) return false;
  }
  Bits = static_cast<std::uint32_t>(value);
  return true;
}

// Decimal digits with their sign; false when out of the signed range.
bool ParseDecimal(std::string_view Digits, bool Negative, std::int32_t& Result) {
  if (Digits.empty()) return false;
  // Magnitudes are gathered in 64 bits; the limit is one more below zero.
  const std::int64_t limit = Negative ? std::int64_t{INT32_MAX} + 1 : INT32_MAX;
  std::int64_t magnitude = 0;
  for (const char c : Digits) {
    if (c < '0' || c > '9') return false;
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > limit) return false;
  }
  Result = static_cast<std::int32_t>(Negative ? -magnitude : magnitude);
  return true;
}

}  // namespace

bool TryStrToInt(const std::string& Text, int& Value) {
  std::string_view rest(Text);
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  if (rest.empty()) return false;

  std::size_t prefix = 0;
  if (rest.front() == '$' || rest.front() == 'x' || rest.front() == 'X') {
    prefix = 1;
  } else if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) {
    prefix = 2;
  }
  if (prefix != 0) {
    std::uint32_t bits = 0;
    if (!ParseHex(rest.substr(prefix), bits)) return false;
    Value = static_cast<std::int32_t>(bits);
    return true;
  }

  const bool negative = rest.front() == '-';
  if (rest.front() == '+' || rest.front() == '-') rest.remove_prefix(1);
  std::int32_t result = 0;
  if (!ParseDecimal(rest, negative, result)) return false;
  Value = result;
  return true;
}
