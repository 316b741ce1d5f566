#pragma once
// One named value of a registry key and its line in the registry file.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Value types, numbered as the registry numbers them. On Windows the
// system's headers give them, with the same numbers, as macros; a file that
// includes <windows.h> does so before this header.
#ifndef REG_SZ
inline constexpr std::uint32_t REG_NONE = 0;
inline constexpr std::uint32_t REG_SZ = 1;
inline constexpr std::uint32_t REG_EXPAND_SZ = 2;
inline constexpr std::uint32_t REG_BINARY = 3;
inline constexpr std::uint32_t REG_DWORD = 4;
#endif

struct TRegistryValue {
  std::string Name;  // empty for the key's default value, written "@"
  std::uint32_t Type = REG_NONE;
  std::string Data;  // the stored bytes; a REG_SZ text includes its zero byte

  bool operator==(const TRegistryValue&) const = default;
};

// Reads one value line, its continuation lines already joined to it, in
// the forms
//   "Name"="text"        REG_SZ; \\ and \" escape a backslash and a quote
//   "Name"=dword:1a      REG_DWORD, up to eight hexadecimal digits
//   "Name"=hex:31,00     REG_BINARY
//   "Name"=hex(N):31,00  type N (hexadecimal)
// and "@" in place of "Name". Nothing for any other text.
std::optional<TRegistryValue> ParseValueLine(std::string_view Line);

// The one-line form of Value that ParseValueLine reads back unchanged:
// quoted text for a REG_SZ whose data is a text and one zero byte, dword
// for a four-byte REG_DWORD, hex bytes for the rest. Nothing when the name
// holds a line break, which no line can carry.
std::optional<std::string> FormatValueLine(const TRegistryValue& Value);
