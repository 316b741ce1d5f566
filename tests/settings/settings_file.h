#pragma once
// Where the tests find the registry file of a temporary home, and how they
// put one there by hand.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/test_support.h"

inline std::string SettingsFolder(const testing_support::TempHome& Home) {
  return Home.ConfigHome() + "/Norvane";
}

inline std::string SettingsFile(const testing_support::TempHome& Home) {
  return SettingsFolder(Home) + "/registry.reg";
}

inline void PutSettingsFile(const testing_support::TempHome& Home, const std::string& Bytes) {
  std::filesystem::create_directories(SettingsFolder(Home));
  testing_support::WriteFile(SettingsFile(Home), Bytes);
}

// The header and the program's key, then Lines, each ending in CR LF.
inline std::string FileWithValues(const std::vector<std::string>& Lines) {
  std::string text =
      "Windows Registry Editor Version 5.00\r\n"
      "\r\n"
      "[HKEY_CURRENT_USER\\Software\\Norvane\\Dayloom]\r\n";
  for (const std::string& line : Lines) text += line + "\r\n";
  return text;
}

// Names in the settings folder, sorted.
inline std::vector<std::string> SettingsFolderEntries(const testing_support::TempHome& Home) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(SettingsFolder(Home)))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}
