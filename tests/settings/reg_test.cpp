/*
 * Drives ReadRegInteger and WriteRegInteger through a settings file in a temporary home and checks
 * both the number that comes back and the bytes left in the file. A test either writes through the
 * store itself or first puts a prepared file in place and then reads it. The tables of stored
 * texts and typed values say for each case whether a number, the default or an exception is due.
 * The last two tests change the environment to settle where the file belongs.
 */
#include "calendar/settings/reg.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "calendar/settings/registry_file.h"
#include "calendar/settings/registry_hive.h"
#include "platform/errors.h"
#include "tests/settings/settings_file.h"
#include "tests/settings/stored_text_cases.h"
#include "tests/settings/typed_value_cases.h"
#include "tests/support/test_support.h"

namespace {

using namespace std::string_literals;
using testing_support::FileExists;
using testing_support::ReadFile;
using testing_support::ScopedEnv;
using testing_support::TempHome;

// A read leaves something behind here: with no file yet, the two reads make one with the header
// and the bare key. The defaults they return are not stored as values.
TEST(RegTest, AFirstRunReadsDefaultsAndLeavesTheEmptyKey) {
  TempHome home;
  EXPECT_EQ(ReadRegInteger(SettingsKey, "WeekStart", 1), 1);
  EXPECT_EQ(ReadRegInteger(SettingsKey, "Localized", 0), 0);
  EXPECT_EQ(ReadFile(SettingsFile(home)),
            "Windows Registry Editor Version 5.00\r\n"
            "\r\n"
            "[HKEY_CURRENT_USER\\Software\\Norvane\\Dayloom]\r\n");
}

TEST(RegTest, AWrittenNumberIsDecimalTextWithItsZeroByteAndReadsBack) {
  TempHome home;
  WriteRegInteger(SettingsKey, "WeekStart", 0);

  EXPECT_EQ(ReadFile(SettingsFile(home)),
            "Windows Registry Editor Version 5.00\r\n"
            "\r\n"
            "[HKEY_CURRENT_USER\\Software\\Norvane\\Dayloom]\r\n"
            "\"WeekStart\"=\"0\"\r\n");
  // The line in the file shows only the digit; parsing it again shows the data it stands for, two
  // bytes with the ending zero counted.
  const auto stored = TRegistryFile::Parse(ReadFile(SettingsFile(home))).FindValue(SettingsKey, "WeekStart");
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->Type, 1u);  // REG_SZ
  EXPECT_EQ(stored->Data, "0\0"s);
  // A fallback of 0 equals the stored number and would hide a lost value; 1, -7 and 12345 would
  // show it.
  for (const int fallback : {1, 0, -7, 12345}) EXPECT_EQ(ReadRegInteger(SettingsKey, "WeekStart", fallback), 0);
}

TEST(RegTest, ARewriteReplacesTheValueAndKeepsTheOther) {
  TempHome home;
  WriteRegInteger(SettingsKey, "WeekStart", 0);
  WriteRegInteger(SettingsKey, "Localized", 1);
  // The lowest int is written as a difference because 2147483648, without its minus, does not fit
  // an int. WeekStart is written last here, yet its line stays ahead of Localized: the value is
  // replaced where it stands.
  WriteRegInteger(SettingsKey, "WeekStart", -2147483647 - 1);

  EXPECT_EQ(ReadFile(SettingsFile(home)), FileWithValues({"\"WeekStart\"=\"-2147483648\"", "\"Localized\"=\"1\""}));
  EXPECT_EQ(ReadRegInteger(SettingsKey, "WeekStart", 1), -2147483647 - 1);
  EXPECT_EQ(ReadRegInteger(SettingsKey, "Localized", 0), 1);
}

TEST(RegTest, StoredTextsReadAsTheirNumberOrTheDefault) {
  TempHome home;
  constexpr int Default = 77;
  for (const TStoredTextCase& c : StoredTextCases()) {
    SCOPED_TRACE("stored \"" + c.Text + "\"");
    PutSettingsFile(home, FileWithValues({"\"WeekStart\"=\"" + c.Text + "\""}));
    // A case without a number is a text that does not count as one, so 77 must come back.
    EXPECT_EQ(ReadRegInteger(SettingsKey, "WeekStart", Default), c.Number.value_or(Default));
  }
}

TEST(RegTest, TheStoreDoesNotLimitValuesToTheChoicesOfTheWindow) {
  TempHome home;
  PutSettingsFile(home, FileWithValues({"\"Localized\"=\"2\""}));
  EXPECT_EQ(ReadRegInteger(SettingsKey, "Localized", 0), 2);
}

TEST(RegTest, ValuesOfEachTypeReadAsStringsOrRaiseInvalidDataType) {
  TempHome home;
  for (const TTypedValueCase& c : TypedValueCases()) {
    SCOPED_TRACE(c.Line);
    PutSettingsFile(home, FileWithValues({c.Line}));
    if (c.InvalidType) {
      try {
        ReadRegInteger(SettingsKey, "WeekStart", 77);
        // Reached only when the read returns normally, which for this type is the failure.
        ADD_FAILURE() << "no error";
      } catch (const ERegistryException& e) {
        EXPECT_STREQ(e.what(), "Invalid data type for 'WeekStart'");
      }
    } else {
      EXPECT_EQ(ReadRegInteger(SettingsKey, "WeekStart", 77), c.Number.value_or(77));
    }
  }
}

// Unlike on a first run, the key is already there, so the read has nothing to create and the file
// must stay the same to the byte.
TEST(RegTest, AMissingValueInAnExistingKeyReadsAsTheDefaultAndWritesNothing) {
  TempHome home;
  const std::string text = FileWithValues({"\"Localized\"=\"1\""});
  PutSettingsFile(home, text);
  EXPECT_EQ(ReadRegInteger(SettingsKey, "WeekStart", 1), 1);
  EXPECT_EQ(ReadFile(SettingsFile(home)), text);
}

struct TLocationCase {
  std::optional<std::string> XdgConfigHome;  // relative to the home folder when not absolute
  // When set, the home folder's path goes in front: with a home of /tmp/h, "elsewhere/" becomes
  // "/tmp/h/elsewhere/".
  bool Absolute = false;
  std::string Expected;                      // relative to the home folder
};

TEST(RegTest, TheFileFollowsXdgConfigHomeOnlyWhenItIsAbsolute) {
  const std::vector<TLocationCase> cases = {
      {"elsewhere", true, "elsewhere/Norvane/registry.reg"},
      {"elsewhere/", true, "elsewhere/Norvane/registry.reg"},
      {"relative", false, ".config/Norvane/registry.reg"},
      {"", false, ".config/Norvane/registry.reg"},
      {std::nullopt, false, ".config/Norvane/registry.reg"},
  };
  for (const TLocationCase& c : cases) {
    SCOPED_TRACE(c.XdgConfigHome.value_or("(unset)"));
    TempHome home;
    const std::string root = home.Folder().Path() + "/";
    // Unset and set but empty are separate cases, hence the optional; both must lead to .config in
    // the home folder.
    std::optional<ScopedEnv> xdg;
    if (c.XdgConfigHome) {
      xdg.emplace("XDG_CONFIG_HOME", (c.Absolute ? root : "") + *c.XdgConfigHome);
    } else {
      unsetenv("XDG_CONFIG_HOME");
    }
    // A relative XDG_CONFIG_HOME must not be taken from the current folder.
    testing_support::ScopedCurrentDir here(home.Folder().Path());
    WriteRegInteger(SettingsKey, "WeekStart", 0);
    EXPECT_TRUE(FileExists(root + c.Expected));
    EXPECT_EQ(ReadRegInteger(SettingsKey, "WeekStart", 1), 0);
    // Of the five cases only "relative" gets here. The empty one is left out because its path
    // would be the home folder itself, which exists.
    if (c.XdgConfigHome && !c.Absolute && !c.XdgConfigHome->empty()) {
      EXPECT_FALSE(FileExists(root + *c.XdgConfigHome));
    }
  }
}

// Without HOME (or with an empty one), as under some service managers,
// the file is in the home folder of the account's entry in the password
// database, as the documents are.
TEST(RegTest, WithoutHomeTheFileIsInTheAccountsOwnHomeFolder) {
  const passwd* entry = getpwuid(getuid());
  ASSERT_TRUE(entry != nullptr && entry->pw_dir != nullptr && entry->pw_dir[0] != '\0');
  const std::string expected = std::string(entry->pw_dir) + "/.config/Norvane/registry.reg";
  TempHome home;
  unsetenv("XDG_CONFIG_HOME");
  ScopedEnv emptyHome("HOME", "");
  // Only the path is asked for, and no value is read or written, since this is the real home of
  // the account that runs the tests.
  EXPECT_EQ(RegistryFilePath(), expected);
  unsetenv("HOME");
  EXPECT_EQ(RegistryFilePath(), expected);
}

}  // namespace
