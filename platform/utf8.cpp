#include "platform/utf8.h"

TUtf8Character DecodeUtf8(std::string_view Utf8) {
  const auto byte = [Utf8](std::size_t At) { return static_cast<unsigned char>(Utf8[At]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {lead, 1};
  // The lead byte gives the length and the first bits; the second byte's
  // range also rules out overlong forms, surrogates and values past
  // U+10FFFF.
  std::size_t length = 0;
  char32_t value = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    value = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    value = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {ReplacementCharacter, 1};
  }
  for (std::size_t at = 1; at < length; ++at) {
    if (at >= Utf8.size() || byte(at) < low || byte(at) > high) return {ReplacementCharacter, at};
    value = value << 6 | (byte(at) & 0x3F);
    low = 0x80;
    high = 0xBF;
  }
  return {value, length};
}
