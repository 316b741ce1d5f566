#pragma once
// Numbers in hexadecimal, written and read: the PDF's glyph codes and
// character maps, the registry file's data and the settings' "$1F".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class THexLetters { Capital, Small };

// Value in hexadecimal, with zeros in front up to Digits digits ("00A9"
// for 0xA9 and 4; more digits where Value needs them).
std::string Hex(std::uint32_t Value, int Digits, THexLetters Letters = THexLetters::Capital);

// The whole of Digits as a hexadecimal number, letters in either case;
// none when Digits is empty, holds anything but hexadecimal digits, or
// needs more than 32 bits (zeros in front need none).
std::optional<std::uint32_t> ParseHex(std::string_view Digits);
