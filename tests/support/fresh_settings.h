#pragma once
// Settings no other test has touched, where the platform keeps them: on
// Linux a temporary home, whose registry file starts missing; on Windows
// the program's registry key, deleted before the test and after it (the
// tests run under wine, in a wine prefix of their own). The values the key
// held before are put back afterwards, so that tests run on a real account
// leave its settings as they were.
//
// Values are given and shown as lines of the registry file, such as
// "WeekStart"="0" or "Localized"=dword:00000001: on Windows each becomes
// a value written with the registry's own calls.

#include <string>
#include <vector>

#include "tests/support/test_support.h"

namespace testing_support {

class FreshSettings {
 public:
  FreshSettings();
  ~FreshSettings();
  FreshSettings(const FreshSettings&) = delete;
  FreshSettings& operator=(const FreshSettings&) = delete;

  // HOME, XDG_CONFIG_HOME and the per-user data folder of the test.
  const TempHome& Home() const { return FHome; }

  // Puts the program's key in place holding only ValueLines.
  void Store(const std::vector<std::string>& ValueLines) const;
  // Whether the program's key exists.
  bool KeyExists() const;
  // The values of the program's key as value lines; none when the key is
  // missing.
  std::vector<std::string> ValueLines() const;
  // Makes the program's key impossible to create: reads give the
  // defaults, writes fail.
  void BlockKey() const;

  // The same for the key of the window's list of calendars
  // (calendar/settings/calendar_list.h), its texts in UTF-8: on Windows a
  // string value is written and read with the wide calls, in UTF-16.
  // Store and StoreCalendars each put in place the one key they fill.
  void StoreCalendars(const std::vector<std::string>& ValueLines) const;
  bool CalendarsKeyExists() const;
  std::vector<std::string> CalendarValueLines() const;

 private:
  TempHome FHome;
  // Windows: the values of the key as the test found it; whether it was there.
  std::vector<std::string> FEarlierValues;
  bool FHadKey = false;
};

}  // namespace testing_support
