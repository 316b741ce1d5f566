#pragma once
// The reading rule of the settings store, whatever holds the values (the
// registry file here, the registry itself on Windows): how one stored
// value becomes a whole number.

#include <string>

#include "calendar/settings/registry_value.h"

// The number Value holds, or Default when there is no value (nullptr), when
// it holds no data, or when its text is not a whole 32-bit number in the
// TryStrToInt sense. A string value is read up to its first zero byte, an
// expandable one without expanding it. Raises ERegistryException "Invalid
// data type for '<ValueName>'" when the value holds data of a type other
// than a string.
int StoredInteger(const TRegistryValue* Value, const std::string& ValueName, int Default);

// The value WriteRegInteger stores for Number: a string value of its
// decimal text and a zero byte.
TRegistryValue IntegerValue(const std::string& ValueName, int Number);

// The error a write that cannot be done raises.
[[noreturn]] void RaiseSetDataFailed(const std::string& ValueName);
