#include "calendar/settings/str_to_int.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/hex.h"

namespace {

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
    // The hexadecimal digits are a 32-bit pattern, read as signed.
    const std::optional<std::uint32_t> bits = ParseHex(rest.substr(prefix));
    if (!bits) return false;
    Value = static_cast<std::int32_t>(*bits);
    return true;
  }

  const bool negative = rest.front() == '-';
  if (rest.front() == '+' || rest.front() == '-') rest.remove_prefix(1);
  std::int32_t result = 0;
  if (!ParseDecimal(rest, negative, result)) return false;
  Value = result;
  return true;
}
