// The settings store on Windows: the values live in the current user's
// registry, read and written with the registry's own calls. The reading
// rules are the ones the registry file uses on Linux (stored_integer.h,
// calendar_list_values.h). The seed's two numbers go through the ...A
// calls; the list of calendars, whose paths may hold any letter, through
// the wide ones, in UTF-16.

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "calendar/settings/calendar_list.h"
#include "calendar/settings/calendar_list_values.h"
#include "calendar/settings/reg.h"
#include "calendar/settings/stored_integer.h"
#include "platform/errors.h"
#include "platform/windows/wide_text.h"

namespace {

// A registry key open for one call, closed when it goes.
class TKey {
 public:
  TKey() = default;
  ~TKey() {
    if (FHandle != nullptr) RegCloseKey(FHandle);
  }
  TKey(const TKey&) = delete;
  TKey& operator=(const TKey&) = delete;

  // KeyPath under the current user's hive, created when missing.
  bool Create(const std::string& KeyPath) {
    return RegCreateKeyExA(HKEY_CURRENT_USER, KeyPath.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                           nullptr, &FHandle, nullptr) == ERROR_SUCCESS;
  }
  // A further handle on the key Parent has open.
  bool OpenAgain(const TKey& Parent) {
    return RegOpenKeyExA(Parent.FHandle, "", 0, KEY_ALL_ACCESS, &FHandle) == ERROR_SUCCESS;
  }
  // KeyPath under the current user's hive, only to read it (Access more,
  // if given); false when it is missing.
  bool OpenToRead(const std::string& KeyPath, REGSAM Access = 0) {
    return RegOpenKeyExA(HKEY_CURRENT_USER, KeyPath.c_str(), 0, KEY_QUERY_VALUE | Access, &FHandle) == ERROR_SUCCESS;
  }

  HKEY Handle() const { return FHandle; }

 private:
  HKEY FHandle = nullptr;
};

// The number stored as ValueName in the open key, by the store's reading
// rule. A value whose data cannot be read raises "Failed to get data".
int ReadInteger(const TKey& Key, const std::string& ValueName, int Default) {
  DWORD type = REG_NONE;
  DWORD size = 0;
  if (RegQueryValueExA(Key.Handle(), ValueName.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
    return Default;  // no such value
  TRegistryValue value{ValueName, static_cast<std::uint32_t>(type), std::string(size, '\0')};
  if (size > 0) {
    if (RegQueryValueExA(Key.Handle(), ValueName.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(value.Data.data()),
                         &size) != ERROR_SUCCESS)
      throw ERegistryException("Failed to get data for '" + ValueName + "'");
    value.Type = static_cast<std::uint32_t>(type);
    value.Data.resize(size);
  }
  return StoredInteger(&value, ValueName, Default);
}

// The value Name of the open key as the list's reader takes it: a string's
// text from UTF-16 into UTF-8, with its zero byte; another type's bytes as
// they are. Nothing when it is missing or cannot be read.
std::optional<TRegistryValue> ReadWideValue(const TKey& Key, const std::string& Name) {
  const std::wstring WideName = Utf8ToWide(Name);
  DWORD type = REG_NONE;
  DWORD size = 0;
  if (RegQueryValueExW(Key.Handle(), WideName.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
    return std::nullopt;
  std::string data(size, '\0');
  if (size > 0 && RegQueryValueExW(Key.Handle(), WideName.c_str(), nullptr, &type,
                                   reinterpret_cast<BYTE*>(data.data()), &size) != ERROR_SUCCESS)
    return std::nullopt;
  data.resize(size);
  if (type != REG_SZ && type != REG_EXPAND_SZ) return TRegistryValue{Name, static_cast<std::uint32_t>(type), data};
  std::wstring text(data.size() / sizeof(wchar_t), L'\0');
  std::copy(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(text.size() * sizeof(wchar_t)),
            reinterpret_cast<char*>(text.data()));
  text = text.substr(0, text.find(L'\0'));
  return TRegistryValue{Name, static_cast<std::uint32_t>(type), WideToUtf8(text) + '\0'};
}

// The names of the open key's values.
std::vector<std::wstring> ValueNames(const TKey& Key) {
  std::vector<std::wstring> names;
  for (DWORD index = 0;; ++index) {
    wchar_t name[16384];
    DWORD length = static_cast<DWORD>(std::size(name));
    if (RegEnumValueW(Key.Handle(), index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
      return names;
    names.emplace_back(name, length);
  }
}

}  // namespace

std::vector<TSavedCalendar> ReadSavedCalendars() {
  TKey key;
  if (!key.OpenToRead(CalendarsKey)) return {};
  return CalendarListFrom([&key](const std::string& Name) { return ReadWideValue(key, Name); });
}

// The values are set one by one, the stale ones deleted after: a write
// that fails at its first value leaves the list as it was.
void WriteSavedCalendars(const std::vector<TSavedCalendar>& List) {
  TKey key;
  if (List.empty()) {
    if (!key.OpenToRead(CalendarsKey, KEY_SET_VALUE)) return;  // no list kept: none to empty
  } else if (!key.Create(CalendarsKey)) {
    RaiseCalendarsNotWritten();
  }
  for (const TRegistryValue& value : CalendarListValues(List)) {
    const std::wstring text = Utf8ToWide(value.Data);  // its zero byte included
    if (RegSetValueExW(key.Handle(), Utf8ToWide(value.Name).c_str(), 0, REG_SZ,
                       reinterpret_cast<const BYTE*>(text.c_str()),
                       static_cast<DWORD>(text.size() * sizeof(wchar_t))) != ERROR_SUCCESS)
      RaiseCalendarsNotWritten();
  }
  for (const std::wstring& name : ValueNames(key)) {
    if (IsStaleCalendarValue(WideToUtf8(name), List.size()) &&
        RegDeleteValueW(key.Handle(), name.c_str()) != ERROR_SUCCESS)
      RaiseCalendarsNotWritten();
  }
}

int ReadRegInteger(const std::string& KeyPath, const std::string& ValueName, int Default) {
  // The key is made on reading too; when it can be neither opened nor
  // made, the default is all a read can give.
  TKey key;
  TKey second;
  if (!key.Create(KeyPath) || !second.OpenAgain(key)) return Default;
  return ReadInteger(second, ValueName, Default);
}

void WriteRegInteger(const std::string& KeyPath, const std::string& ValueName, int Value) {
  TKey key;
  TKey second;
  if (!key.Create(KeyPath) || !second.OpenAgain(key)) RaiseSetDataFailed(ValueName);
  const TRegistryValue value = IntegerValue(ValueName, Value);
  if (RegSetValueExA(second.Handle(), ValueName.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.Data.data()),
                     static_cast<DWORD>(value.Data.size())) != ERROR_SUCCESS)
    RaiseSetDataFailed(ValueName);
}

// The registry needs no snapshot: each read opens the key, without
// creating it, and a registry that answers has no damaged file to report.
class TStoredSettings::TSource {};

TStoredSettings::TStoredSettings() : FSource(std::make_unique<TSource>()) {}

TStoredSettings::~TStoredSettings() = default;

int TStoredSettings::ReadInteger(const std::string& KeyPath, const std::string& ValueName, int Default) const {
  TKey key;
  if (!key.OpenToRead(KeyPath)) return Default;
  return ::ReadInteger(key, ValueName, Default);
}

std::vector<TSavedCalendar> TStoredSettings::SavedCalendars() const { return ReadSavedCalendars(); }
