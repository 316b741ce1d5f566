/*
 * Runs good and broken UTF-8 through NextUtf8Character, which walks a string to its end, and
 * DecodeUtf8, which measures what stands at its start. Both tables expect a sequence cut short to
 * count as one unit, with reading resumed at the byte that broke it.
 */
#include "platform/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace std::string_view_literals;

// Utf8 read to its end: each character's code point.
std::vector<char32_t> CodePoints(std::string_view Utf8) {
  std::vector<char32_t> read;
  // The call itself moves at past what it read; the loop ends only because each call takes at
  // least one byte.
  for (std::size_t at = 0; at < Utf8.size();) read.push_back(NextUtf8Character(Utf8, at));
  return read;
}

TEST(Utf8Test, ReadsEachCharacterAndOneReplacementForEachStretchThatIsNoUtf8) {
  constexpr char32_t X = ReplacementCharacter;
  struct Case {
    std::string_view Utf8;
    std::vector<char32_t> Expected;
    const char* Why;
  };
  // E6 9C could still begin a character, so the two share one replacement. E0 must be followed by
  // A0 to BF, so in E0 80 AF it fails alone, and 80 and AF then fail one by one: three
  // replacements.
  const Case cases[] = {
      {"", {}, "nothing"},
      {"Az\x7f", {'A', 'z', 0x7F}, "ASCII"},
      {"\u00e9\u0144\u07ff", {0xE9, 0x144, 0x7FF}, "two bytes"},
      {"\u0800\u6708\ud7ff\ue000\uffff", {0x800, 0x6708, 0xD7FF, 0xE000, 0xFFFF}, "three bytes"},
      {"\U00010000\U0001F600\U0010FFFF", {0x10000, 0x1F600, 0x10FFFF}, "four bytes"},
      {"a\x80z", {'a', X, 'z'}, "a continuation byte with no lead"},
      {"a\xbf\xbfz", {'a', X, X, 'z'}, "two of them"},
      {"a\xc3", {'a', X}, "cut short at the end"},
      {"\xc3z", {X, 'z'}, "cut short before a letter, which is kept"},
      {"\xe6\x9c" "z", {X, 'z'}, "three bytes cut short after two: one replacement"},
      {"\xf0\x9f\x98" "z", {X, 'z'}, "four bytes cut short after three"},
      {"\xc0\xaf", {X, X}, "an overlong \"/\": C0 and C1 lead nothing"},
      {"\xe0\x80\xaf", {X, X, X}, "an overlong three-byte form"},
      {"\xf0\x80\x80\xaf", {X, X, X, X}, "an overlong four-byte form"},
      {"\xed\xa0\x80", {X, X, X}, "a surrogate"},
      {"\xf4\x90\x80\x80", {X, X, X, X}, "past U+10FFFF"},
      {"\xf5\xf8\xff", {X, X, X}, "bytes that are never in UTF-8"},
  };
  for (const Case& c : cases) EXPECT_EQ(CodePoints(c.Utf8), c.Expected) << c.Why;
}

TEST(Utf8Test, TellsHowManyBytesACharacterOrAReplacementTakes) {
  struct Case {
    std::string_view Utf8;
    // Bytes taken by the first character only: E6 9C before "z" takes 2, FF before 80 just 1.
    std::size_t Length;
  };
  const Case cases[] = {
      {"a\u00e9", 1}, {"\u00e9a", 2}, {"\u6708", 3}, {"\U0001F600", 4}, {"\xe6\x9c" "z", 2}, {"\xff\x80", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeUtf8(c.Utf8).Length, c.Length) << c.Utf8;
}

}  // namespace
