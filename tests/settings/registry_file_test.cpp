/*
 * Feeds TRegistryFile short registry texts, reads them or changes them through CreateKey, SetValue
 * and DeleteValue, and compares the result byte for byte with what Serialize gives back. Calls
 * name a key by its path below HKEY_CURRENT_USER, while the texts spell the whole path in their
 * section lines. Text data carries its closing zero byte, so "0" in a line is compared with
 * "0\0"s. Each test parses its own text, so they share no state and may run in any order.
 */
#include "calendar/settings/registry_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// Leaves out the root on purpose: with HKEY_CURRENT_USER in front, the calls would look for a key
// of that name below the root.
constexpr char Key[] = "Software\\Norvane\\Dayloom";

// The last line gets its CR LF too, so a final "" in Lines adds a blank line at the end of the
// text.
std::string Crlf(const std::vector<std::string>& Lines) {
  std::string text;
  for (const std::string& line : Lines) text += line + "\r\n";
  return text;
}

// Four kinds of line must not count for the key: one before the first section, one in a subkey,
// one under another root, and one below a "[-" section, which marks a key for deletion. Stray
// stands only in the first and the last of these places.
TEST(RegistryFileTest, ReadsOnlyTheValuesOfTheKeyAsked) {
  // LF line ends, as a hand-edited file may have them.
  const auto file = TRegistryFile::Parse(
      "Windows Registry Editor Version 5.00\n"
      "\n"
      "\"Stray\"=\"1\"\n"
      "[HKEY_CURRENT_USER\\Software\\Norvane\\Dayloom\\Sub]\n"
      "\"WeekStart\"=\"5\"\n"
      "[hkey_current_user\\software\\NORVANE\\dayloom]\n"
      "\"weekstart\"=\"1\"\n"
      "\"Localized\"=dword:00000001\n"
      "[HKEY_LOCAL_MACHINE\\Software\\Norvane\\Dayloom]\n"
      "\"Localized\"=\"7\"\n"
      "[-HKEY_CURRENT_USER\\Software\\Norvane\\Dayloom]\n"
      "\"Stray\"=\"2\"\n"
      "[HKEY_CURRENT_USER\\Software\\Norvane\\Dayloom]\n"
      "\"WEEKSTART\"=\"0\"\n");

  EXPECT_TRUE(file.HasKey(Key));
  // A parent is a key only when it has a section of its own; a longer path does not imply it.
  EXPECT_FALSE(file.HasKey("Software\\Norvane"));
  // Keys come in file order, spelled as in their first section. The last section differs from the
  // second only in case, so it adds no entry.
  EXPECT_EQ(file.KeyPaths(), (std::vector<std::string>{"Software\\Norvane\\Dayloom\\Sub",
                                                       "software\\NORVANE\\dayloom"}));
  // Names match in any case; the later of two lines counts.
  EXPECT_EQ(file.FindValue(Key, "WeekStart"), (TRegistryValue{"WEEKSTART", REG_SZ, "0\0"s}));
  // dword:00000001 becomes four bytes, lowest first: 01 00 00 00. The s suffix keeps the zeros,
  // where a plain literal would end at the first one.
  EXPECT_EQ(file.FindValue(Key, "Localized"), (TRegistryValue{"Localized", REG_DWORD, "\1\0\0\0"s}));
  EXPECT_EQ(file.FindValue(Key, "Stray"), std::nullopt);
  // Both sections of the key are merged. WeekStart keeps the place of its first line but takes
  // name and data from the last one, so it still comes before Localized.
  EXPECT_EQ(file.Values(Key), (std::vector<TRegistryValue>{{"WEEKSTART", REG_SZ, "0\0"s},
                                                          {"Localized", REG_DWORD, "\1\0\0\0"s}}));
}

// A backslash at the end of a hex line carries the data on to the next line.
TEST(RegistryFileTest, ReadsHexadecimalDataContinuedOverLines) {
  const std::string text = Crlf({
      "Windows Registry Editor Version 5.00",
      "",
      "[HKEY_CURRENT_USER\\Software\\Norvane\\Dayloom]",
      "\"Long\"=hex(2):31,32,\\",
      "  33,34,\\",
      "  00",
      "\"Broken\"=hex(2):31,\\",
      "[HKEY_CURRENT_USER\\Other]",
  });
  const auto file = TRegistryFile::Parse(text);
  // The three lines join to 31 32 33 34 00, the blanks before each part dropped; type 2 is
  // REG_EXPAND_SZ.
  EXPECT_EQ(file.FindValue(Key, "Long"), (TRegistryValue{"Long", REG_EXPAND_SZ, "1234\0"s}));
  // A continuation that never ends does not swallow the next section.
  EXPECT_EQ(file.FindValue(Key, "Broken"), std::nullopt);
  EXPECT_TRUE(file.HasKey("Other"));
  // The damaged value can't be read, yet its line must survive the round trip.
  EXPECT_EQ(file.Serialize(), text);
}

TEST(RegistryFileTest, WritesBackEveryLineByteForByteWithItsOwnLineEnd) {
  // The line with binary bytes needs the s suffix, or it would end at its \0 and the bytes after
  // it would go untested.
  const std::vector<std::string> lines = {
      "Windows Registry Editor Version 5.00",
      "",
      "; written by hand",
      "[HKEY_CURRENT_USER\\Software\\Norvane\\Dayloom]",
      "\"WeekStart\"=dword:00000001",
      "\"Damaged\"=\"no end",
      "  \"Indented\"=\"1\"",
      "\"Spaced\" = \"1\"",
      "binary \x01\x02\xff\0 bytes\rwith a CR inside"s,
      "[HKEY_LOCAL_MACHINE\\Whatever]",
      "\"X\"=\"1\"",
  };
  std::string lf;
  for (const std::string& line : lines) lf += line + "\n";
  std::string mixed;
  // Even lines end in CR LF and odd ones in LF, so a parser that remembers one line end for the
  // whole file fails here.
  for (std::size_t i = 0; i < lines.size(); ++i) mixed += lines[i] + (i % 2 == 0 ? "\r\n" : "\n");

  // Beyond the three line end styles: a last line with no line end, a line whose own last byte is
  // CR (only the second CR belongs to the line end), and a continued value with a different end on
  // each of its lines.
  for (const std::string& text : {Crlf(lines), lf, mixed, lf.substr(0, lf.size() - 1),
                                  Crlf(lines) + "a line ending in CR\r\r\n", "\"Bin\"=hex:31,\\\n  32,00\r\n"s})
    EXPECT_EQ(TRegistryFile::Parse(text).Serialize(), text);
}

TEST(RegistryFileTest, AnEmptyFileGetsTheHeaderAndTheKey) {
  auto file = TRegistryFile::Parse("");
  // Creating the key is enough to write header, blank line and section; the SetValue below then
  // adds a single line.
  ASSERT_TRUE(file.CreateKey(Key));
  EXPECT_EQ(file.Serialize(),
            "Windows Registry Editor Version 5.00\r\n"
            "\r\n"
            "[HKEY_CURRENT_USER\\Software\\Norvane\\Dayloom]\r\n");
  // The closing zero byte is part of the data but not of the quoted text.
  ASSERT_TRUE(file.SetValue(Key, {"WeekStart", REG_SZ, "0\0"s}));
  EXPECT_EQ(file.Serialize(),
            "Windows Registry Editor Version 5.00\r\n"
            "\r\n"
            "[HKEY_CURRENT_USER\\Software\\Norvane\\Dayloom]\r\n"
            "\"WeekStart\"=\"0\"\r\n");
}

TEST(RegistryFileTest, AFileWithoutTheHeaderGetsOnlyTheLinesWritten) {
  // The literal is split after \x7f because E is a hexadecimal digit and would be read as part of
  // the escape.
  auto file = TRegistryFile::Parse("\x7f" "ELF\x02\x01\x01\0\0garbage\n\"Last\"=\"line without end\""s);
  ASSERT_TRUE(file.SetValue(Key, {"WeekStart", REG_SZ, "1\0"s}));
  EXPECT_FALSE(file.HasHeader());
  // The old last line gets a CR LF first, or the new section would run on from it. The LF inside
  // the old text stays, and no header is put in front.
  EXPECT_EQ(file.Serialize(),
            "\x7f" "ELF\x02\x01\x01\0\0garbage\n"
            "\"Last\"=\"line without end\"\r\n"
            "\r\n"
            "[HKEY_CURRENT_USER\\Software\\Norvane\\Dayloom]\r\n"
            "\"WeekStart\"=\"1\"\r\n"s);
}

TEST(RegistryFileTest, SettingAValueChangesOnlyItsOwnLine) {
  auto file = TRegistryFile::Parse(Crlf({
      "Windows Registry Editor Version 5.00",
      "",
      "[HKEY_CURRENT_USER\\Software\\Norvane\\Dayloom]",
      "\"weekstart\"=\"1\"",
      "; keep me",
      "",
      "[HKEY_CURRENT_USER\\Other]",
      "\"Localized\"=\"1\"",
      "",
  }));
  ASSERT_TRUE(file.SetValue(Key, {"WeekStart", REG_SZ, "0\0"s}));
  // The comment counts as the key's last line, so the value goes between it and the blank line,
  // which keeps the two sections apart. The Localized of the other key must stay as it is.
  ASSERT_TRUE(file.SetValue(Key, {"Localized", REG_SZ, "1\0"s}));
  // The text already ends in a blank line, so no second one is put before the new section.
  ASSERT_TRUE(file.SetValue("Third", {"Localized", REG_SZ, "2\0"s}));

  // The stored name keeps its case; a new value follows the key's last line
  // that is not blank; a new key comes last.
  EXPECT_EQ(file.Serialize(), Crlf({
                                  "Windows Registry Editor Version 5.00",
                                  "",
                                  "[HKEY_CURRENT_USER\\Software\\Norvane\\Dayloom]",
                                  "\"weekstart\"=\"0\"",
                                  "; keep me",
                                  "\"Localized\"=\"1\"",
                                  "",
                                  "[HKEY_CURRENT_USER\\Other]",
                                  "\"Localized\"=\"1\"",
                                  "",
                                  "[HKEY_CURRENT_USER\\Third]",
                                  "\"Localized\"=\"2\"",
                              }));
}

TEST(RegistryFileTest, ChangesTheLineThatIsReadWhenANameRepeats) {
  auto file = TRegistryFile::Parse(Crlf({
      "Windows Registry Editor Version 5.00",
      "[HKEY_CURRENT_USER\\Software\\Norvane\\Dayloom]",
      "\"WeekStart\"=\"1\"",
      "[HKEY_CURRENT_USER\\Software\\Norvane\\Dayloom]",
      "\"WeekStart\"=hex(2):31,00,\\",
      "  00",
      "[HKEY_CURRENT_USER\\Software\\Norvane\\Dayloom]",
  }));
  // Reading takes the later line, in the second section, so that is the one to change; changing
  // the first would leave the value read as before. Both lines of the hex value give way to one,
  // and the empty third section gets nothing.
  ASSERT_TRUE(file.SetValue(Key, {"WeekStart", REG_SZ, "0\0"s}));
  EXPECT_EQ(file.Serialize(), Crlf({
                                  "Windows Registry Editor Version 5.00",
                                  "[HKEY_CURRENT_USER\\Software\\Norvane\\Dayloom]",
                                  "\"WeekStart\"=\"1\"",
                                  "[HKEY_CURRENT_USER\\Software\\Norvane\\Dayloom]",
                                  "\"WeekStart\"=\"0\"",
                                  "[HKEY_CURRENT_USER\\Software\\Norvane\\Dayloom]",
                              }));
}

TEST(RegistryFileTest, DeletingAValueTakesItsLinesAndLeavesEveryOtherByteForByte) {
  // LF and CR LF line ends, a comment, a value continued over lines, the
  // name twice in the key and once in another key.
  const std::string text =
      "Windows Registry Editor Version 5.00\n"
      "\n"
      "[HKEY_CURRENT_USER\\Software\\Norvane\\Dayloom]\r\n"
      "\"Calendar2\"=hex(2):2f,00,\\\n"
      "  61,00\n"
      "; a comment\n"
      "\"WeekStart\"=\"0\"\r\n"
      "\"calendar2\"=\"/b.ics\"\n"
      "[HKEY_CURRENT_USER\\Other]\n"
      "\"Calendar2\"=\"/other.ics\"";
  auto file = TRegistryFile::Parse(text);
  // Both lines of the name must go: with just the later one deleted, the earlier would come back
  // as the value.
  EXPECT_TRUE(file.DeleteValue(Key, "CALENDAR2"));
  EXPECT_FALSE(file.FindValue(Key, "Calendar2").has_value());
  EXPECT_EQ(file.Serialize(),
            "Windows Registry Editor Version 5.00\n"
            "\n"
            "[HKEY_CURRENT_USER\\Software\\Norvane\\Dayloom]\r\n"
            "; a comment\n"
            "\"WeekStart\"=\"0\"\r\n"
            "[HKEY_CURRENT_USER\\Other]\n"
            "\"Calendar2\"=\"/other.ics\"");
  // False tells that there was nothing to delete, for a missing value as for a missing key.
  EXPECT_FALSE(file.DeleteValue(Key, "Calendar2"));
  EXPECT_FALSE(file.DeleteValue("Missing", "Calendar2"));
  // The value deleted here is the last line and has no line end; the section line before it keeps
  // its LF, and the key stays, now empty.
  EXPECT_TRUE(file.DeleteValue("Other", "Calendar2"));
  EXPECT_EQ(file.Serialize(),
            "Windows Registry Editor Version 5.00\n"
            "\n"
            "[HKEY_CURRENT_USER\\Software\\Norvane\\Dayloom]\r\n"
            "; a comment\n"
            "\"WeekStart\"=\"0\"\r\n"
            "[HKEY_CURRENT_USER\\Other]\n");
}

// A line break inside a name or path would split its line in two and change what the file says.
TEST(RegistryFileTest, RefusesNamesThatNoLineCanCarry) {
  auto file = TRegistryFile::Parse("");
  EXPECT_FALSE(file.SetValue(Key, {"Week\nStart", REG_SZ, "0\0"s}));
  EXPECT_FALSE(file.CreateKey("Software\nNorvane"));
  // The refused SetValue must not have created its key on the way.
  EXPECT_FALSE(file.HasKey(Key));
  EXPECT_TRUE(file.KeyPaths().empty());
}

TEST(RegistryFileTest, TheRootKeyItselfIsASection) {
  auto file = TRegistryFile::Parse("");
  // An empty path stands for HKEY_CURRENT_USER itself, an empty name for the key's default value,
  // which is written as @.
  ASSERT_TRUE(file.SetValue("", {"", REG_SZ, "x\0"s}));
  const auto again = TRegistryFile::Parse(file.Serialize());
  EXPECT_EQ(again.FindValue("", ""), (TRegistryValue{"", REG_SZ, "x\0"s}));
  EXPECT_NE(file.Serialize().find("[HKEY_CURRENT_USER]\r\n@=\"x\"\r\n"), std::string::npos);
}

}  // namespace
