#include "platform/visible_text.h"

#include "platform/hex.h"
#include "platform/utf8.h"

std::string VisibleText(std::string_view Text) {
  std::string Visible;
  Visible.reserve(Text.size());
  while (!Text.empty()) {
    const TUtf8Character Character = DecodeUtf8(Text);
    const std::string_view Bytes = Text.substr(0, Character.Length);
    // Bytes that are no UTF-8 (read as U+FFFD) stay as they are: a message
    // may hold a name in the system's 8-bit code page, where they are letters.
    if (IsControlCharacter(Character.CodePoint)) {
      for (const char Byte : Bytes) Visible += "\\x" + Hex(static_cast<unsigned char>(Byte), 2);
    } else {
      Visible += Bytes;
    }
    Text.remove_prefix(Character.Length);
  }
  return Visible;
}
