/*
 * Turns the field's text into a year and back, keeping no state besides the limits. A step reads
 * the text with Value and writes it with TextOf, so an unreadable text counts from MinValue and
 * the result is clamped. Leaving returns a text only when the shown one must be replaced.
 */
#include "calendar/form/year_field.h"

#include <algorithm>

#include "calendar/settings/str_to_int.h"

int TSpinEditRules::Value(const std::string& Text) const {
  int Number = 0;
  return TryStrToInt(Text, Number) ? Number : MinValue;
}

std::string TSpinEditRules::TextOf(long long AValue) const {
  // std::clamp needs ordered bounds; with MaxValue below MinValue, the max makes MinValue the only
  // result.
  return std::to_string(std::clamp<long long>(AValue, MinValue, std::max(MinValue, MaxValue)));
}

std::string TSpinEditRules::Stepped(const std::string& Text, int Steps) const {
  // In 64 bits: a pasted "$7FFFFFFF" plus one must not overflow.
  return TextOf(static_cast<long long>(Value(Text)) + Steps);
}

std::optional<std::string> TSpinEditRules::TextOnLeaving(const std::string& Text, bool ToAnotherControl) const {
  int Number = 0;
  if (!ToAnotherControl || !TryStrToInt(Text, Number)) return std::nullopt;
  if (Number >= MinValue && Number <= MaxValue) return std::nullopt;
  return TextOf(Number);
}

TTypedKey TypedCharacter(char32_t Character, char32_t DecimalSeparator) {
  if (Character == U'\r' || Character == U'\n') return TTypedKey::Refuse;
  // C0 controls, DEL and C1 controls are keys, not text.
  if (Character < 0x20 || (Character >= 0x7F && Character < 0xA0)) return TTypedKey::Pass;
  const bool Number = (Character >= U'0' && Character <= U'9') || Character == U'+' || Character == U'-' ||
                      Character == DecimalSeparator;
  return Number ? TTypedKey::Take : TTypedKey::Refuse;
}
