#pragma once
// The settings store: whole numbers kept as decimal-text string values
// under a key of the current user's registry, which on this system is the
// file ${XDG_CONFIG_HOME:-~/.config}/Norvane/registry.reg. Each call opens,
// creates the key when missing (reads included), reads or writes one value
// and closes again; nothing is kept between calls.

#include <memory>
#include <string>
#include <vector>

#include "calendar/settings/calendar_list.h"

// The key holding the program's settings, under HKEY_CURRENT_USER.
inline constexpr char SettingsKey[] = "Software\\Norvane\\Dayloom";

// The number stored as ValueName, or Default when the value is missing,
// empty, not a whole 32-bit number in the TryStrToInt sense, or when the key
// can neither be opened nor created. A string value is read up to its first
// zero byte, an expandable one without expanding it. Raises
// ERegistryException "Invalid data type for '<ValueName>'" when the value
// holds data of a type other than a string.
int ReadRegInteger(const std::string& KeyPath, const std::string& ValueName, int Default);

// Stores Value as a string value holding its decimal text and a zero byte.
// Raises ERegistryException "Failed to set data for '<ValueName>'", with the
// stored value left as it was, when the file cannot be written.
void WriteRegInteger(const std::string& KeyPath, const std::string& ValueName, int Value);

// The stored settings as a reader that must change nothing sees them
// (dayloom-cli): read once, creating no key, file, folder or lock file.
class TStoredSettings {
 public:
  TStoredSettings();
  ~TStoredSettings();
  TStoredSettings(const TStoredSettings&) = delete;
  TStoredSettings& operator=(const TStoredSettings&) = delete;

  // As ReadRegInteger reads it, from what was read; a missing key gives
  // Default. Raises ERegistryException as ReadRegInteger does.
  int ReadInteger(const std::string& KeyPath, const std::string& ValueName, int Default) const;
  // The window's list of calendars as ReadSavedCalendars reads it
  // (calendar_list.h), from what was read; empty without it.
  std::vector<TSavedCalendar> SavedCalendars() const;

  // "<file>: <reason>" when the settings file exists but could not be read
  // whole or is no registry file; empty otherwise. What could not be read
  // takes its default.
  const std::string& Problem() const { return FProblem; }

 private:
  class TSource;  // what was read, as the platform keeps its settings
  std::unique_ptr<TSource> FSource;
  std::string FProblem;
};
