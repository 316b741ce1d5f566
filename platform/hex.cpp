/*
 * Converts between 32-bit numbers and hexadecimal text, with no prefix or sign in either
 * direction.
 */
#include "platform/hex.h"

namespace {

// The value of one hexadecimal digit, letters in either case; -1 for any
// other character.
int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string Hex(std::uint32_t Value, int Digits, THexLetters Letters) {
  const char* digits = Letters == THexLetters::Capital ? "0123456789ABCDEF" : "0123456789abcdef";
  // Zero still takes one digit; stopping at 8 keeps the shift at 28 bits or less, within the
  // type's width.
  int count = 1;
  while (count < 8 && Value >> (4 * count) != 0) ++count;
  if (count < Digits) count = Digits;
  std::string hex(static_cast<std::size_t>(count), '0');
  // Fills from the right, lowest four bits first; places not reached keep their '0'.
  for (auto at = hex.rbegin(); at != hex.rend() && Value != 0; ++at, Value >>= 4) *at = digits[Value & 0xF];
  return hex;
}

std::optional<std::uint32_t> ParseHex(std::string_view Digits) {
  if (Digits.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : Digits) {
    const int digit = DigitValue(c);
    if (digit < 0) return std::nullopt;
    value = value * 16 + static_cast<std::uint64_t>(digit);
    // Checking after each digit keeps the 64-bit value from overflowing, however long the input.
    if (value > UINT32_MAX) return std::nullopt;
  }
  return static_cast<std::uint32_t>(value);
}
