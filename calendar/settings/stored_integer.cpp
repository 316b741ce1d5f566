/*
 * Turns one registry value into a number and builds the string value that reads back as the same
 * number.
 */
#include "calendar/settings/stored_integer.h"

#include "calendar/settings/str_to_int.h"
#include "platform/errors.h"

int StoredInteger(const TRegistryValue* Value, const std::string& ValueName, int Default) {
  if (Value == nullptr) return Default;
  std::string text;  // a value without data reads as the empty text, whatever its type
  if (!Value->Data.empty()) {
    if (Value->Type != REG_SZ && Value->Type != REG_EXPAND_SZ)
      throw ERegistryException("Invalid data type for '" + ValueName + "'");
    // Cuts at the first zero byte, so "12\0" gives "12"; without one, find returns npos and the
    // whole data is kept.
    text = Value->Data.substr(0, Value->Data.find('\0'));
  }
  int number = 0;
  return TryStrToInt(text, number) ? number : Default;
}

TRegistryValue IntegerValue(const std::string& ValueName, int Number) {
  return {ValueName, REG_SZ, std::to_string(Number) + '\0'};
}

void RaiseSetDataFailed(const std::string& ValueName) {
  throw ERegistryException("Failed to set data for '" + ValueName + "'");
}
