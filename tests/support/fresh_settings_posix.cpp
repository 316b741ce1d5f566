// Fresh settings on Linux: the registry file of a temporary home.

#include <filesystem>

#include "calendar/settings/reg.h"
#include "calendar/settings/registry_file.h"
#include "tests/support/fresh_settings.h"

namespace testing_support {

namespace {

std::string SettingsFolder(const TempHome& Home) { return Home.ConfigHome() + "/Norvane"; }
std::string SettingsFile(const TempHome& Home) { return SettingsFolder(Home) + "/registry.reg"; }

}  // namespace

// FHome does all the work here: its folder is new for each object, so there are no earlier values
// to save or put back.
FreshSettings::FreshSettings() = default;
FreshSettings::~FreshSettings() = default;

void FreshSettings::Store(const std::vector<std::string>& ValueLines) const {
  // TempHome only names its config folder, so both that folder and the one below it may have to be
  // made first.
  std::filesystem::create_directories(SettingsFolder(FHome));
  std::string text = std::string(RegistryFileHeader) + "\r\n\r\n[HKEY_CURRENT_USER\\" + SettingsKey + "]\r\n";
  for (const std::string& line : ValueLines) text += line + "\r\n";
  WriteFile(SettingsFile(FHome), text);
}

bool FreshSettings::KeyExists() const {
  // The file can exist without holding the key, so its text is parsed as well.
  return FileExists(SettingsFile(FHome)) && TRegistryFile::Parse(ReadFile(SettingsFile(FHome))).HasKey(SettingsKey);
}

std::vector<std::string> FreshSettings::ValueLines() const {
  std::vector<std::string> lines;
  // ReadFile gives "" for a missing file, so this needs no check of its own.
  for (const TRegistryValue& value : TRegistryFile::Parse(ReadFile(SettingsFile(FHome))).Values(SettingsKey))
    lines.push_back(FormatValueLine(value).value_or("(unwritable value)"));
  return lines;
}

// A plain file where the settings folder belongs.
void FreshSettings::BlockKey() const {
  std::filesystem::create_directories(FHome.ConfigHome());
  // Nothing can be created below a plain file, so registry.reg can neither be read nor written.
  WriteFile(SettingsFolder(FHome), "not a folder");
}

}  // namespace testing_support
