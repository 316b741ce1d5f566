#include "calendar/settings/reg.h"

#include "calendar/settings/registry_hive.h"
#include "calendar/settings/str_to_int.h"
#include "platform/errors.h"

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
  if (!value) return Default;

  std::string text;  // a value without data reads as the empty text, whatever its type
  if (!value->Data.empty()) {
    if (value->Type != REG_SZ && value->Type != REG_EXPAND_SZ)
      throw ERegistryException("Invalid data type for '" + ValueName + "'");
    text = value->Data.substr(0, value->Data.find('\0'));
  }
  int number = 0;
  return TryStrToInt(text, number) ? number : Default;
}

void WriteRegInteger(const std::string& KeyPath, const std::string& ValueName, int Value) {
  TRegistryHive hive;
  const TRegistryValue value{ValueName, REG_SZ, std::to_string(Value) + '\0'};
  if (!hive.File().SetValue(KeyPath, value) || !hive.Save())
    throw ERegistryException("Failed to set data for '" + ValueName + "'");
}
