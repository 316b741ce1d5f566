#pragma once
// The settings store: whole numbers kept as decimal-text string values
// under a key of the current user's registry, which on this system is the
// file ${XDG_CONFIG_HOME:-~/.config}/Norvane/registry.reg. Each call opens,
// creates the key when missing (reads included), reads or writes one value
// and closes again; nothing is kept between calls.

#include <string>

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
