// The settings store on the registry itself: values written with the
// registry's calls read back by the store's rule, the key the first read
// creates, and the reader that creates nothing. Each test starts from a
// deleted key.

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calendar/settings/reg.h"
#include "platform/errors.h"
#include "tests/settings/stored_text_cases.h"
#include "tests/settings/typed_value_cases.h"
#include "tests/support/fresh_settings.h"

namespace {

using namespace std::string_literals;
using testing_support::FreshSettings;
using testing_support::ReadFile;
using testing_support::TempFolder;

// What "reg query" prints of a key under HKEY_CURRENT_USER, and its exit
// status: the system's own registry tool, as a user would ask it.
struct TRegQuery {
  int Status = -1;
  std::string Out;
};

TRegQuery RegQuery(const std::string& Key = SettingsKey) {
  const TempFolder folder;
  const std::string out = folder.File("query.txt");
  TRegQuery query;
  query.Status = std::system(("reg query \"HKCU\\" + Key + "\" >\"" + out + "\" 2>&1").c_str());
  query.Out = ReadFile(out);
  return query;
}

// The value as the registry holds it: its type and its bytes.
std::pair<DWORD, std::string> RawValue(const char* Name) {
  std::string data(64, '\0');
  DWORD size = static_cast<DWORD>(data.size());
  DWORD type = REG_NONE;
  if (RegGetValueA(HKEY_CURRENT_USER, SettingsKey, Name, RRF_RT_ANY | RRF_NOEXPAND, &type, data.data(), &size) !=
      ERROR_SUCCESS)
    return {REG_NONE, "(missing)"};
  data.resize(size);
  return {type, data};
}

// "reg query" finds the key once the store has read; its parent's query
// names it.
TEST(WindowsRegistryTest, AFirstReadCreatesTheEmptyKeyThatRegQueryShows) {
  const FreshSettings settings;
  EXPECT_NE(RegQuery().Status, 0);
  EXPECT_EQ(ReadRegInteger(SettingsKey, "WeekStart", 1), 1);
  EXPECT_EQ(ReadRegInteger(SettingsKey, "Localized", 0), 0);
  EXPECT_TRUE(settings.KeyExists());
  EXPECT_TRUE(settings.ValueLines().empty());
  const TRegQuery key = RegQuery();
  EXPECT_EQ(key.Status, 0) << key.Out;
  const TRegQuery maker = RegQuery("Software\\Norvane");
  EXPECT_NE(maker.Out.find("HKEY_CURRENT_USER\\Software\\Norvane\\Dayloom\r\n"), std::string::npos) << maker.Out;
}

TEST(WindowsRegistryTest, AWrittenNumberIsAStringOfItsDecimalTextAndZeroByte) {
  const FreshSettings settings;
  WriteRegInteger(SettingsKey, "WeekStart", 0);
  WriteRegInteger(SettingsKey, "Localized", -2147483647 - 1);
  EXPECT_EQ(RawValue("WeekStart"), (std::pair<DWORD, std::string>{REG_SZ, "0\0"s}));
  EXPECT_EQ(RawValue("Localized"), (std::pair<DWORD, std::string>{REG_SZ, "-2147483648\0"s}));
  for (const int fallback : {1, 0, -7}) EXPECT_EQ(ReadRegInteger(SettingsKey, "WeekStart", fallback), 0);
  const TRegQuery query = RegQuery();
  EXPECT_NE(query.Out.find("WeekStart    REG_SZ    0"), std::string::npos) << query.Out;
}

TEST(WindowsRegistryTest, StoredTextsReadAsTheirNumberOrTheDefault) {
  const FreshSettings settings;
  constexpr int Default = 77;
  for (const TStoredTextCase& c : StoredTextCases()) {
    SCOPED_TRACE("stored \"" + c.Text + "\"");
    settings.Store({"\"WeekStart\"=\"" + c.Text + "\""});
    EXPECT_EQ(ReadRegInteger(SettingsKey, "WeekStart", Default), c.Number.value_or(Default));
  }
}

TEST(WindowsRegistryTest, ValuesOfEachTypeReadAsStringsOrRaiseInvalidDataType) {
  const FreshSettings settings;
  for (const TTypedValueCase& c : TypedValueCases()) {
    SCOPED_TRACE(c.Line);
    settings.Store({c.Line});
    const std::string expected = c.InvalidType ? "Invalid data type for 'WeekStart'" : "";
    EXPECT_EQ(testing_support::MessageOf<ERegistryException>([] { ReadRegInteger(SettingsKey, "WeekStart", 77); }),
              expected);
    EXPECT_EQ(testing_support::MessageOf<ERegistryException>([] { TStoredSettings().ReadInteger(SettingsKey, "WeekStart", 77); }),
              expected);
    if (!c.InvalidType) {
      EXPECT_EQ(ReadRegInteger(SettingsKey, "WeekStart", 77), c.Number.value_or(77));
      EXPECT_EQ(TStoredSettings().ReadInteger(SettingsKey, "WeekStart", 77), c.Number.value_or(77));
    }
  }
}

// What dayloom-cli reads with: the stored numbers, and nothing created.
TEST(WindowsRegistryTest, TheStoredSettingsReaderCreatesNothing) {
  const FreshSettings settings;
  const TStoredSettings missing;
  EXPECT_EQ(missing.ReadInteger(SettingsKey, "WeekStart", 1), 1);
  EXPECT_EQ(missing.Problem(), "");
  EXPECT_FALSE(settings.KeyExists());
  EXPECT_NE(RegQuery().Status, 0);

  settings.Store({"\"WeekStart\"=\"0\"", "\"Localized\"=\"1\""});
  const TStoredSettings stored;
  EXPECT_EQ(stored.ReadInteger(SettingsKey, "WeekStart", 1), 0);
  EXPECT_EQ(stored.ReadInteger(SettingsKey, "Localized", 0), 1);
  EXPECT_EQ(stored.ReadInteger(SettingsKey, "Missing", 5), 5);
  std::vector<std::string> values = settings.ValueLines();
  std::sort(values.begin(), values.end());
  EXPECT_EQ(values, (std::vector<std::string>{"\"Localized\"=\"1\"", "\"WeekStart\"=\"0\""}));
}

TEST(WindowsRegistryTest, AKeyThatCannotBeCreatedReadsAsTheDefaultAndRefusesWrites) {
  const FreshSettings settings;
  settings.BlockKey();
  EXPECT_EQ(ReadRegInteger(SettingsKey, "WeekStart", 1), 1);
  EXPECT_EQ(testing_support::MessageOf<ERegistryException>([] { WriteRegInteger(SettingsKey, "WeekStart", 0); }),
            "Failed to set data for 'WeekStart'");
  EXPECT_FALSE(settings.KeyExists());
}

}  // namespace
