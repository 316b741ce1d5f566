/*
 * Converts one value line of a registry text to a name, a type and raw data bytes, and back.
 * Reading eats the line from the front: the name, "=", then data in the form its prefix announces;
 * a failure at any step rejects the whole line. Writing uses the quoted or dword form only where
 * it loses nothing, and hexadecimal bytes otherwise, so the line reads back with the same type and
 * data.
 */
#include "calendar/settings/registry_value.h"

#include "calendar/settings/ascii_text.h"
#include "platform/hex.h"

namespace {

// One to eight hexadecimal digits, the whole of Digits.
std::optional<std::uint32_t> ParseHex32(std::string_view Digits) {
  // Eight digits fill 32 bits; a longer text is refused even when the extra digits are leading
  // zeros.
  if (Digits.size() > 8) return std::nullopt;
  return ParseHex(Digits);
}

// A quoted text at the start of Rest, with \\ and \" unescaped; Rest is left
// just after the closing quote.
std::optional<std::string> ParseQuoted(std::string_view& Rest) {
  if (Rest.empty() || Rest.front() != '"') return std::nullopt;
  std::string text;
  for (std::size_t i = 1; i < Rest.size(); ++i) {
    const char c = Rest[i];
    if (c == '"') {
      Rest.remove_prefix(i + 1);
      return text;
    }
    if (c == '\\') {
      // A backslash may escape only itself or a quote; before any other character, or at the end,
      // it makes the text invalid.
      if (i + 1 >= Rest.size() || (Rest[i + 1] != '\\' && Rest[i + 1] != '"')) return std::nullopt;
      ++i;
    }
    text += Rest[i];
  }
  return std::nullopt;  // no closing quote
}

// Comma-separated bytes of one or two hexadecimal digits each, blanks
// allowed around them; an empty list is no data.
std::optional<std::string> ParseHexBytes(std::string_view List) {
  std::string bytes;
  const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
  while (!List.empty() && isBlank(List.front())) List.remove_prefix(1);
  if (List.empty()) return bytes;
  while (true) {
    std::size_t comma = List.find(',');
    std::string_view item = List.substr(0, comma);
    while (!item.empty() && isBlank(item.front())) item.remove_prefix(1);
    while (!item.empty() && isBlank(item.back())) item.remove_suffix(1);
    // ParseHex32 alone would accept up to eight digits, and the cast to char below would silently
    // drop the high ones.
    if (item.size() > 2) return std::nullopt;
    const auto value = ParseHex32(item);
    if (!value) return std::nullopt;
    bytes += static_cast<char>(*value);
    if (comma == std::string_view::npos) return bytes;
    List.remove_prefix(comma + 1);
  }
}

std::optional<TRegistryValue> ParseData(std::string_view Rest, TRegistryValue Value) {
  if (!Rest.empty() && Rest.front() == '"') {
    const auto text = ParseQuoted(Rest);
    // Nothing may follow the closing quote, not even a blank.
    if (!text || !Rest.empty()) return std::nullopt;
    Value.Type = REG_SZ;
    // The quoted form leaves out the terminating zero byte, so it is put back here.
    Value.Data = *text + '\0';
    return Value;
  }
  if (StartsWithNoCase(Rest, "dword:")) {
    const auto number = ParseHex32(Rest.substr(6));
    if (!number) return std::nullopt;
    Value.Type = REG_DWORD;
    Value.Data.clear();
    // Lowest byte first: dword:00000102 becomes the bytes 02 01 00 00.
    for (int shift = 0; shift < 32; shift += 8) Value.Data += static_cast<char>((*number >> shift) & 0xFF);
    return Value;
  }
  if (StartsWithNoCase(Rest, "hex:")) {
    Value.Type = REG_BINARY;
    Rest.remove_prefix(4);
  } else if (StartsWithNoCase(Rest, "hex(")) {
    const std::size_t close = Rest.find("):");
    if (close == std::string_view::npos) return std::nullopt;
    // The type number stands between the brackets: in "hex(2):" close is 5, so one digit is taken
    // from position 4.
    const auto type = ParseHex32(Rest.substr(4, close - 4));
    if (!type) return std::nullopt;
    Value.Type = *type;
    Rest.remove_prefix(close + 2);
  } else {
    return std::nullopt;
  }
  auto bytes = ParseHexBytes(Rest);
  if (!bytes) return std::nullopt;
  Value.Data = std::move(*bytes);
  return Value;
}

std::string Quote(std::string_view Text) {
  std::string quoted = "\"";
  for (const char c : Text) {
    if (c == '\\' || c == '"') quoted += '\\';
    quoted += c;
  }
  return quoted + '"';
}

// A REG_SZ whose data is one line of text and a single zero byte can be
// written between quotes.
bool FitsQuotedForm(const TRegistryValue& Value) {
  // Data without a final zero must not be quoted, since ParseData would add one on reading and
  // lengthen it.
  if (Value.Type != REG_SZ || Value.Data.empty() || Value.Data.back() != '\0') return false;
  const std::string_view text(Value.Data.data(), Value.Data.size() - 1);
  return text.find('\0') == std::string_view::npos && text.find('\n') == std::string_view::npos;
}

std::string HexBytes(std::string_view Data) {
  std::string list;
  for (const char c : Data) {
    if (!list.empty()) list += ',';
    list += Hex(static_cast<unsigned char>(c), 2, THexLetters::Small);
  }
  return list;
}

}  // namespace

std::optional<TRegistryValue> ParseValueLine(std::string_view Line) {
  TRegistryValue value;
  if (!Line.empty() && Line.front() == '@') {
    Line.remove_prefix(1);
  } else {
    // ParseQuoted moves Line past the name, so "=" has to come next.
    auto name = ParseQuoted(Line);
    if (!name) return std::nullopt;
    value.Name = std::move(*name);
  }
  if (Line.empty() || Line.front() != '=') return std::nullopt;
  Line.remove_prefix(1);
  return ParseData(Line, std::move(value));
}

std::optional<std::string> FormatValueLine(const TRegistryValue& Value) {
  // Unlike data, a name has no hexadecimal form, so a line feed in it cannot be written.
  if (Value.Name.find('\n') != std::string::npos) return std::nullopt;
  std::string line = Value.Name.empty() ? std::string("@") : Quote(Value.Name);
  line += '=';
  if (FitsQuotedForm(Value)) {
    line += Quote(std::string_view(Value.Data.data(), Value.Data.size() - 1));
  } else if (Value.Type == REG_DWORD && Value.Data.size() == 4) {
    std::uint32_t number = 0;
    // Joins the bytes from the highest down, undoing ParseData's order. The unsigned cast keeps a
    // byte of 0x80 or more from spreading its sign over the higher bits.
    for (int i = 3; i >= 0; --i) number = (number << 8) | static_cast<unsigned char>(Value.Data[static_cast<std::size_t>(i)]);
    line += "dword:" + Hex(number, 8, THexLetters::Small);
  } else if (Value.Type == REG_BINARY) {
    line += "hex:" + HexBytes(Value.Data);
  } else {
    // Also takes strings that do not fit between quotes and a REG_DWORD that is not four bytes
    // long; a REG_SZ without data becomes "hex(1):".
    line += "hex(" + Hex(Value.Type, 1, THexLetters::Small) + "):" + HexBytes(Value.Data);
  }
  return line;
}
