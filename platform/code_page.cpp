#include "platform/code_page.h"

#include <algorithm>

bool IsPlainAscii(std::string_view Text) {
  return std::all_of(Text.begin(), Text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}
