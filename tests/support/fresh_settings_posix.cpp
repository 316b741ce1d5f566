// Fresh settings on Linux: the registry file of a temporary home.

#include <filesystem>

#include "calendar/settings/calendar_list.h"
#include "calendar/settings/reg.h"
#include "calendar/settings/registry_file.h"
#include "tests/support/fresh_settings.h"

namespace testing_support {

namespace {

std::string SettingsFolder(const TempHome& Home) { return Home.ConfigHome() + "/Norvane"; }
std::string SettingsFile(const TempHome& Home) { return SettingsFolder(Home) + "/registry.reg"; }

// A file of the one key KeyPath holding ValueLines.
void StoreKey(const TempHome& Home, const char* KeyPath, const std::vector<std::string>& ValueLines) {
  // A fresh home has no settings folder yet; one that is already there is no error.
  std::filesystem::create_directories(SettingsFolder(Home));
  std::string text = std::string(RegistryFileHeader) + "\r\n\r\n[HKEY_CURRENT_USER\\" + KeyPath + "]\r\n";
  for (const std::string& line : ValueLines) text += line + "\r\n";
  WriteFile(SettingsFile(Home), text);
}

bool HasKey(const TempHome& Home, const char* KeyPath) {
  // With the file missing there is no key. That also holds after BlockKey, when nothing can lie
  // below the plain file.
  return FileExists(SettingsFile(Home)) && TRegistryFile::Parse(ReadFile(SettingsFile(Home))).HasKey(KeyPath);
}

std::vector<std::string> LinesOf(const TempHome& Home, const char* KeyPath) {
  std::vector<std::string> lines;
  // The lines are formatted anew from the parsed values, not copied from the file: a name stored
  // twice shows once, with its later data. A missing file reads as empty text and gives no lines.
  for (const TRegistryValue& value : TRegistryFile::Parse(ReadFile(SettingsFile(Home))).Values(KeyPath))
    lines.push_back(FormatValueLine(value).value_or("(unwritable value)"));
  return lines;
}

}  // namespace

// FHome sets up the temporary home and takes it away again, so there is nothing to save or put
// back here.
FreshSettings::FreshSettings() = default;
FreshSettings::~FreshSettings() = default;

void FreshSettings::Store(const std::vector<std::string>& ValueLines) const {
  StoreKey(FHome, SettingsKey, ValueLines);
}

bool FreshSettings::KeyExists() const { return HasKey(FHome, SettingsKey); }

std::vector<std::string> FreshSettings::ValueLines() const { return LinesOf(FHome, SettingsKey); }

void FreshSettings::StoreCalendars(const std::vector<std::string>& ValueLines) const {
  StoreKey(FHome, CalendarsKey, ValueLines);
}

bool FreshSettings::CalendarsKeyExists() const { return HasKey(FHome, CalendarsKey); }

std::vector<std::string> FreshSettings::CalendarValueLines() const { return LinesOf(FHome, CalendarsKey); }

// A plain file where the settings folder belongs, in place of what it held.
void FreshSettings::BlockKey() const {
  // The folder has to go first, as no file can be written in its place while it stands.
  std::filesystem::remove_all(SettingsFolder(FHome));
  // The parent may not exist yet when nothing was stored before.
  std::filesystem::create_directories(FHome.ConfigHome());
  // No folder can be made where a file stands, and this stops root as well, which mode bits would
  // not.
  WriteFile(SettingsFolder(FHome), "not a folder");
}

}  // namespace testing_support
