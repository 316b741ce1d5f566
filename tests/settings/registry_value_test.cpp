/*
 * Checks the conversion between a registry value and its text line in both directions. One table
 * pairs lines with the value ParseValueLine must give, or with none where it must refuse the line.
 * The other pairs values with the exact line FormatValueLine must write, and parses that line
 * again to get the same value back. Parsing accepts more spellings than formatting writes, such as
 * DWORD:1A, so the first table is not run backwards.
 */
#include "calendar/settings/registry_value.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

struct TLineCase {
  std::string Line;
  // None means the whole line must be refused; no partly read value is accepted.
  std::optional<TRegistryValue> Value;
};

TEST(ParseValueLineTest, ReadsEachFormAndRejectsDamagedLines) {
  // The s suffix keeps zero bytes: "0\0"s holds two bytes, the second being the end of the stored
  // string. Numbers lie low byte first, so dword:0000001a gives 1a 00 00 00.
  const std::vector<TLineCase> cases = {
      {R"("WeekStart"="0")", TRegistryValue{"WeekStart", REG_SZ, "0\0"s}},
      {R"("Path"="C:\\Temp \"x\"")", TRegistryValue{"Path", REG_SZ, "C:\\Temp \"x\"\0"s}},
      {R"("a\"b"="")", TRegistryValue{"a\"b", REG_SZ, "\0"s}},
      {R"(@="x")", TRegistryValue{"", REG_SZ, "x\0"s}},
      {R"("N"=dword:0000001a)", TRegistryValue{"N", REG_DWORD, "\x1a\0\0\0"s}},
      {R"("N"=DWORD:1A)", TRegistryValue{"N", REG_DWORD, "\x1a\0\0\0"s}},
      {R"("N"=dword:ffffffff)", TRegistryValue{"N", REG_DWORD, "\xff\xff\xff\xff"s}},
      {R"("N"=hex(2):31,00)", TRegistryValue{"N", REG_EXPAND_SZ, "1\0"s}},
      {R"("N"=hex:01,FF)", TRegistryValue{"N", REG_BINARY, "\x01\xff"s}},
      {R"("N"=hex(b):00)", TRegistryValue{"N", 11, "\0"s}},
      {R"("N"=hex(ffffffff):7)", TRegistryValue{"N", 0xffffffff, "\x07"s}},
      {R"("N"=hex(1):)", TRegistryValue{"N", REG_SZ, ""}},
      {R"("N"=hex(4):)", TRegistryValue{"N", REG_DWORD, ""}},
      {R"("N"=hex: 31 ,00)", TRegistryValue{"N", REG_BINARY, "1\0"s}},
      // Damaged or foreign lines.
      {R"("N"="x)", std::nullopt},
      {R"("N"="a\b")", std::nullopt},
      {R"("N"="x" )", std::nullopt},
      {R"(N="x")", std::nullopt},
      {R"("N" = "x")", std::nullopt},
      {R"("N"=-)", std::nullopt},
      {R"("N"=str:x)", std::nullopt},
      {R"("N"=dword:)", std::nullopt},
      {R"("N"=dword:123456789)", std::nullopt},
      {R"("N"=dword:1g)", std::nullopt},
      {R"("N"=hex(2):311)", std::nullopt},
      {R"("N"=hex(2):31,,00)", std::nullopt},
      {R"("N"=hex(2):31,)", std::nullopt},
      {R"("N"=hex():00)", std::nullopt},
      {R"("N"=hex(2)31)", std::nullopt},
      {R"("N"=hex(123456789):00)", std::nullopt},
      {"", std::nullopt},
      {"; a comment", std::nullopt},
  };
  for (const TLineCase& c : cases) {
    SCOPED_TRACE(c.Line);
    EXPECT_EQ(ParseValueLine(c.Line), c.Value);
  }
}

struct TFormatCase {
  TRegistryValue Value;
  std::string Line;
};

TEST(FormatValueLineTest, WritesTheFormThatReadsBackTheSameValue) {
  // Quotes imply one zero byte at the end, so only REG_SZ data that ends in exactly one can use
  // them. The single byte "1" therefore goes as hex(1):31, and a REG_DWORD of two bytes as
  // hex(4):01,02.
  const std::vector<TFormatCase> cases = {
      {{"WeekStart", REG_SZ, "0\0"s}, R"("WeekStart"="0")"},
      {{"a\"b\\c", REG_SZ, "x\"y\\\0"s}, R"("a\"b\\c"="x\"y\\")"},
      {{"", REG_SZ, "1\0"s}, R"(@="1")"},
      // String data that quotes cannot carry goes as bytes.
      {{"N", REG_SZ, ""}, R"("N"=hex(1):)"},
      {{"N", REG_SZ, "1"}, R"("N"=hex(1):31)"},
      {{"N", REG_SZ, "1\0\0"s}, R"("N"=hex(1):31,00,00)"},
      {{"N", REG_SZ, "a\nb\0"s}, R"("N"=hex(1):61,0a,62,00)"},
      {{"N", REG_SZ, "a\rb\0"s}, "\"N\"=\"a\rb\""},
      {{"N", REG_DWORD, "\x1a\0\0\0"s}, R"("N"=dword:0000001a)"},
      {{"N", REG_DWORD, "\x01\x02"s}, R"("N"=hex(4):01,02)"},
      {{"N", REG_BINARY, "\x01\xff"s}, R"("N"=hex:01,ff)"},
      {{"N", REG_EXPAND_SZ, "1\0"s}, R"("N"=hex(2):31,00)"},
      {{"N", 11, "\0"s}, R"("N"=hex(b):00)"},
      {{"N", REG_NONE, ""}, R"("N"=hex(0):)"},
  };
  for (const TFormatCase& c : cases) {
    SCOPED_TRACE(c.Line);
    EXPECT_EQ(FormatValueLine(c.Value), c.Line);
    // Catches a line that looks right but changes the data on the way back, such as a zero byte
    // gained or lost.
    EXPECT_EQ(ParseValueLine(c.Line), c.Value);
  }
}

TEST(FormatValueLineTest, ANameWithALineBreakCannotBeWritten) {
  // Data can fall back to hex bytes, but a name has no such form, so the result is none.
  EXPECT_EQ(FormatValueLine({"Week\nStart", REG_SZ, "0\0"s}), std::nullopt);
}

}  // namespace
