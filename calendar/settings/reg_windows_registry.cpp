// The settings store on Windows: the values live in the current user's
// registry, read and written with the registry's own calls. The reading
// rule is the one the registry file uses on Linux (stored_integer.h).

#include <windows.h>

#include <string>

#include "calendar/settings/reg.h"
#include "calendar/settings/stored_integer.h"
#include "platform/errors.h"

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
  // KeyPath under the current user's hive, only to read it; false when it
  // is missing.
  bool OpenToRead(const std::string& KeyPath) {
    return RegOpenKeyExA(HKEY_CURRENT_USER, KeyPath.c_str(), 0, KEY_QUERY_VALUE, &FHandle) == ERROR_SUCCESS;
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

}  // namespace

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
