/*
 * Checks hexadecimal text in both directions, each with a table that one loop runs through:
 * numbers written with a given width and letter case, and text read back strictly, so that a sign,
 * a space or a "0x" in front gives no value.
 */
#include "platform/hex.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

TEST(HexTest, WritesTheDigitsWithZerosInFrontUpToTheWidth) {
  struct Case {
    std::uint32_t Value;
    // The least width, not a limit: 0xFFFFFFFF with 1 still gives eight digits, so no value loses
    // its upper part.
    int Digits;
    THexLetters Letters;
    const char* Expected;
  };
  const Case cases[] = {
      {0xA9, 4, THexLetters::Capital, "00A9"},
      {0xFFFF, 4, THexLetters::Capital, "FFFF"},
      {0, 4, THexLetters::Capital, "0000"},
      {0x1F, 2, THexLetters::Small, "1f"},
      {0, 1, THexLetters::Small, "0"},
      {0x12345, 4, THexLetters::Capital, "12345"},  // more digits where the value needs them
      {0xFFFFFFFF, 1, THexLetters::Small, "ffffffff"},
      {0xB, 8, THexLetters::Small, "0000000b"},
  };
  for (const Case& c : cases) EXPECT_EQ(Hex(c.Value, c.Digits, c.Letters), c.Expected) << c.Expected;
}

TEST(HexTest, ReadsTheWholeTextAsOneNumberOf32BitsAtMost) {
  struct Case {
    const char* Digits;
    // Empty for refused text, which keeps a failure apart from "0", a valid zero.
    std::optional<std::uint32_t> Expected;
  };
  const Case cases[] = {
      {"0", 0u},
      {"1f", 0x1Fu},
      {"1F", 0x1Fu},
      {"aBcD", 0xABCDu},
      {"ffffffff", 0xFFFFFFFFu},
      {"000000001", 1u},  // zeros in front need no bits
      {"100000000", std::nullopt},
      {"", std::nullopt},
      {"1g", std::nullopt},
      {" 1", std::nullopt},
      {"-1", std::nullopt},
      {"0x1", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseHex(c.Digits), c.Expected) << c.Digits;
}

}  // namespace
