#include "calendar/engine/RGB2HTML.h"

#include <cstdint>

#include "platform/hex.h"

std::string ColorToHTML(int Color) {
  // The hexadecimal text reads blue, green, red from the left once it has
  // six digits; pad a shorter one to six and swap the outer pairs. Longer
  // texts (values no colour chooser returns) reorder their first six.
  std::string text = Hex(static_cast<std::uint32_t>(Color), 1);
  if (text.size() < 6 && text.size() % 2 != 0) text.insert(0, "0");
  while (text.size() < 6) text.insert(0, "00");
  return text.substr(4, 2) + text.substr(2, 2) + text.substr(0, 2);
}
