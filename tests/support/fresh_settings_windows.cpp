// Fresh settings on Windows: the program's key in the current user's
// registry, deleted before and after each test.

#include <windows.h>

#include <cstring>
#include <iterator>
#include <stdexcept>

#include "calendar/settings/calendar_list.h"
#include "calendar/settings/reg.h"
#include "calendar/settings/registry_value.h"
#include "platform/windows/wide_text.h"
#include "tests/support/fresh_settings.h"

namespace testing_support {

namespace {

// Has to be the parent of SettingsKey: DeleteKey clears it after that key, and BlockKey blocks
// that key through it.
constexpr char MakerKey[] = "Software\\Norvane";

// The program's key and everything in it; then the maker's key when it
// is left empty (BlockKey may have made it), not when it holds another
// program's.
void DeleteKey() {
  // Takes the subkeys along. The result is ignored, since a key that was missing already is just
  // what is wanted.
  RegDeleteTreeA(HKEY_CURRENT_USER, SettingsKey);
  // This call refuses a key that still has subkeys, which is what keeps another program's key
  // alive.
  RegDeleteKeyA(HKEY_CURRENT_USER, MakerKey);
}

// Holds one open registry key and closes it at the end of the scope. With Create the key is made
// if missing and opened for writing; without it the key is opened for reading and a missing one
// stays missing. Failure doesn't throw: callers must check Key() for null.
class TOpenKey {
 public:
  explicit TOpenKey(bool Create, const char* KeyPath = SettingsKey) {
    const LSTATUS status =
        Create ? RegCreateKeyExA(HKEY_CURRENT_USER, KeyPath, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                                 nullptr, &FKey, nullptr)
               : RegOpenKeyExA(HKEY_CURRENT_USER, KeyPath, 0, KEY_READ, &FKey);
    // Null is the one sign of failure, for the callers and for the destructor.
    if (status != ERROR_SUCCESS) FKey = nullptr;
  }
  ~TOpenKey() {
    if (FKey != nullptr) RegCloseKey(FKey);
  }
  // A copy would close the same handle a second time.
  TOpenKey(const TOpenKey&) = delete;
  TOpenKey& operator=(const TOpenKey&) = delete;
  HKEY Key() const { return FKey; }

 private:
  HKEY FKey = nullptr;
};

// The text of a REG_SZ value line's data, its zero byte included, in UTF-16.
std::wstring WideData(const TRegistryValue& Value) { return Utf8ToWide(Value.Data); }

}  // namespace

// The members are filled before the body runs, so the old values are read before DeleteKey removes
// them. FHadKey is needed beside the list because an empty list can mean a missing key or one
// without values.
FreshSettings::FreshSettings() : FEarlierValues(ValueLines()), FHadKey(KeyExists()) { DeleteKey(); }

FreshSettings::~FreshSettings() {
  DeleteKey();
  // A key that was missing before the test stays missing.
  if (!FHadKey) return;
  // Store throws when the registry refuses, and an exception leaving a destructor would end the
  // whole test program.
  try {
    Store(FEarlierValues);
  } catch (const std::exception&) {
    // A destructor can only try; the test's own checks have been made.
  }
}

void FreshSettings::Store(const std::vector<std::string>& ValueLines) const {
  // Without this, values from an earlier Store would remain beside the new ones.
  DeleteKey();
  const TOpenKey key(true);
  if (key.Key() == nullptr) throw std::runtime_error("cannot create the settings key");
  for (const std::string& line : ValueLines) {
    const std::optional<TRegistryValue> value = ParseValueLine(line);
    if (!value) throw std::runtime_error("no value line: " + line);
    // The length is that of the parsed data, which counts a closing zero byte: "0" in a line is
    // passed as two bytes.
    if (RegSetValueExA(key.Key(), value->Name.c_str(), 0, value->Type,
                       reinterpret_cast<const BYTE*>(value->Data.data()),
                       static_cast<DWORD>(value->Data.size())) != ERROR_SUCCESS)
      throw std::runtime_error("cannot store " + line);
  }
}

// Opens for reading only, so that asking never creates the key; the temporary closes it again at
// once.
bool FreshSettings::KeyExists() const { return TOpenKey(false).Key() != nullptr; }

std::vector<std::string> FreshSettings::ValueLines() const {
  std::vector<std::string> lines;
  const TOpenKey key(false);
  if (key.Key() == nullptr) return lines;
  for (DWORD index = 0;; ++index) {
    char name[256];
    // Goes in as the size of the buffer and comes back as the length of the name without its zero,
    // so it must be set anew in each round, as must size below.
    DWORD nameLength = sizeof name;
    DWORD type = REG_NONE;
    std::string data(4096, '\0');
    DWORD size = static_cast<DWORD>(data.size());
    // There is no count to go by: the values are asked for by index until a call fails, as it does
    // past the last one.
    if (RegEnumValueA(key.Key(), index, name, &nameLength, nullptr, &type, reinterpret_cast<BYTE*>(data.data()),
                      &size) != ERROR_SUCCESS)
      break;
    // Cuts the buffer to the bytes read; otherwise its zero filling would show up as data.
    data.resize(size);
    lines.push_back(FormatValueLine({std::string(name, nameLength), type, data}).value_or("(unwritable value)"));
  }
  return lines;
}

// The maker's key made volatile: the registry keeps no lasting key under
// a volatile one, so the program's key cannot be created.
void FreshSettings::BlockKey() const {
  // The maker's key must be gone first: for a key that exists, the create call just opens it and
  // ignores the volatile option.
  DeleteKey();
  HKEY maker = nullptr;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, MakerKey, 0, nullptr, REG_OPTION_VOLATILE, KEY_ALL_ACCESS, nullptr, &maker,
                      nullptr) != ERROR_SUCCESS)
    throw std::runtime_error("cannot create a volatile maker's key");
  // Closing the handle leaves the key in place; DeleteKey removes it later.
  RegCloseKey(maker);
}

}  // namespace testing_support

namespace testing_support {

void FreshSettings::StoreCalendars(const std::vector<std::string>& ValueLines) const {
  // Clears the calendars' key alone, not through DeleteKey, which is for the settings key.
  RegDeleteTreeA(HKEY_CURRENT_USER, CalendarsKey);
  const TOpenKey key(true, CalendarsKey);
  if (key.Key() == nullptr) throw std::runtime_error("cannot create the calendars' key");
  for (const std::string& line : ValueLines) {
    const std::optional<TRegistryValue> value = ParseValueLine(line);
    if (!value) throw std::runtime_error("no value line: " + line);
    const std::wstring name = Utf8ToWide(value->Name);
    const std::wstring text = WideData(*value);
    // Just REG_SZ data is turned into UTF-16; other types, such as the four bytes of a dword, go
    // out unchanged. The size is in bytes, not characters: "1" with its zero is two characters and
    // four bytes.
    const LSTATUS status =
        value->Type == REG_SZ
            ? RegSetValueExW(key.Key(), name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.data()),
                             static_cast<DWORD>(text.size() * sizeof(wchar_t)))
            : RegSetValueExW(key.Key(), name.c_str(), 0, value->Type,
                             reinterpret_cast<const BYTE*>(value->Data.data()), static_cast<DWORD>(value->Data.size()));
    if (status != ERROR_SUCCESS) throw std::runtime_error("cannot store " + line);
  }
}

bool FreshSettings::CalendarsKeyExists() const { return TOpenKey(false, CalendarsKey).Key() != nullptr; }

std::vector<std::string> FreshSettings::CalendarValueLines() const {
  std::vector<std::string> lines;
  const TOpenKey key(false, CalendarsKey);
  if (key.Key() == nullptr) return lines;
  for (DWORD index = 0;; ++index) {
    wchar_t name[256];
    // The wide call counts the name in characters, so this is 256, where sizeof would give 512.
    // The size of the data below stays in bytes.
    DWORD nameLength = static_cast<DWORD>(std::size(name));
    DWORD type = REG_NONE;
    std::string data(8192, '\0');
    DWORD size = static_cast<DWORD>(data.size());
    if (RegEnumValueW(key.Key(), index, name, &nameLength, nullptr, &type, reinterpret_cast<BYTE*>(data.data()),
                      &size) != ERROR_SUCCESS)
      break;
    data.resize(size);
    if (type == REG_SZ) {
      // Two bytes make one character, so six bytes give three.
      std::wstring text(data.size() / sizeof(wchar_t), L'\0');
      // Copied rather than cast, as a buffer of char need not be aligned for wchar_t.
      std::memcpy(text.data(), data.data(), text.size() * sizeof(wchar_t));
      data = WideToUtf8(text);
    }
    lines.push_back(
        FormatValueLine({WideToUtf8(std::wstring(name, nameLength)), type, data}).value_or("(unwritable value)"));
  }
  return lines;
}

}  // namespace testing_support
