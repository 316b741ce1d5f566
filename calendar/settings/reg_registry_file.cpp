#include "calendar/settings/reg.h"

#include "calendar/settings/calendar_list.h"
#include "calendar/settings/calendar_list_values.h"
#include "calendar/settings/registry_hive.h"
#include "calendar/settings/stored_integer.h"

int ReadRegInteger(const std::string& KeyPath, const std::string& ValueName, int Default) {
  TRegistryHive hive;
  TRegistryFile& file = hive.File();
  if (!file.HasKey(KeyPath)) {
    // The key is made on reading too. A new key holds no value; when it
    // cannot be made, the default is all a read can give either way.
    if (file.CreateKey(KeyPath)) hive.Save();
    return Default;
  }
  const auto value = file.FindValue(KeyPath, ValueName);
  return StoredInteger(value ? &*value : nullptr, ValueName, Default);
}

void WriteRegInteger(const std::string& KeyPath, const std::string& ValueName, int Value) {
  TRegistryHive hive;
  if (!hive.File().SetValue(KeyPath, IntegerValue(ValueName, Value)) || !hive.Save()) RaiseSetDataFailed(ValueName);
}

namespace {

std::vector<TSavedCalendar> SavedCalendarsIn(const TRegistryFile& File) {
  return CalendarListFrom([&File](const std::string& Name) { return File.FindValue(CalendarsKey, Name); });
}

}  // namespace

std::vector<TSavedCalendar> ReadSavedCalendars() {
  TRegistryHive hive(TRegistryAccess::ReadOnly);
  return SavedCalendarsIn(hive.File());
}

void WriteSavedCalendars(const std::vector<TSavedCalendar>& List) {
  TRegistryHive hive;
  TRegistryFile& file = hive.File();
  const std::string before = file.Serialize();
  for (const TRegistryValue& value : CalendarListValues(List)) {
    // A value that holds what it should keeps its line as it is.
    if (file.FindValue(CalendarsKey, value.Name) == value) continue;
    if (!file.SetValue(CalendarsKey, value)) RaiseCalendarsNotWritten();
  }
  for (const TRegistryValue& value : file.Values(CalendarsKey))
    if (IsStaleCalendarValue(value.Name, List.size())) file.DeleteValue(CalendarsKey, value.Name);
  // The whole list in one save, or nothing of it.
  if (file.Serialize() != before && !hive.Save()) RaiseCalendarsNotWritten();
}

class TStoredSettings::TSource {
 public:
  TRegistryFile File;
};

TStoredSettings::TStoredSettings() : FSource(std::make_unique<TSource>()) {
  TRegistryHive hive(TRegistryAccess::ReadOnly);
  FSource->File = std::move(hive.File());
  if (!hive.Problem().empty()) FProblem = hive.Path() + ": " + hive.Problem();
}

TStoredSettings::~TStoredSettings() = default;

int TStoredSettings::ReadInteger(const std::string& KeyPath, const std::string& ValueName, int Default) const {
  const auto value = FSource->File.FindValue(KeyPath, ValueName);
  return StoredInteger(value ? &*value : nullptr, ValueName, Default);
}

std::vector<TSavedCalendar> TStoredSettings::SavedCalendars() const { return SavedCalendarsIn(FSource->File); }
