// The Windows zone names' IANA names, as the table made from CLDR's
// windowsZones.xml gives them: the zone CLDR names for the world at large
// ("001"), written here from CLDR's table by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "platform/windows/windows_zone_names.h"

namespace {

struct TZoneCase {
  std::string_view Windows;
  std::string_view Iana;  // "" for a name CLDR does not list
};

const TZoneCase Cases[] = {
    {"W. Europe Standard Time", "Europe/Berlin"},
    {"Central Europe Standard Time", "Europe/Budapest"},
    {"GMT Standard Time", "Europe/London"},
    {"Eastern Standard Time", "America/New_York"},
    {"Eastern Standard Time (Mexico)", "America/Cancun"},
    {"US Eastern Standard Time", "America/Indianapolis"},
    {"Pacific Standard Time", "America/Los_Angeles"},
    {"Tokyo Standard Time", "Asia/Tokyo"},
    {"India Standard Time", "Asia/Calcutta"},  // CLDR keeps the older of the IANA names
    {"AUS Eastern Standard Time", "Australia/Sydney"},
    {"UTC", "Etc/UTC"},
    {"Dateline Standard Time", "Etc/GMT+12"},
    {"", ""},
    {"Nowhere Standard Time", ""},
    {"w. europe standard time", ""},  // the registry's key names, case and all
    {"W. Europe Standard Time ", ""},
    {"Europe/Berlin", ""},
};

TEST(WindowsZoneNames, MapsWindowsNamesToTheirIanaNames) {
  for (const TZoneCase& zone : Cases) {
    EXPECT_EQ(IanaNameOfWindowsZone(zone.Windows), zone.Iana) << '"' << zone.Windows << '"';
  }
}

// The lookup is a binary search: the table must be in order, each name once.
TEST(WindowsZoneNames, ListsEachWindowsNameOnceInOrder) {
  const auto names = WindowsZoneNames();
  ASSERT_FALSE(names.empty());
  EXPECT_TRUE(std::adjacent_find(names.begin(), names.end(), [](const auto& Earlier, const auto& Later) {
                return Earlier.Windows >= Later.Windows;
              }) == names.end());
  for (const TWindowsZoneName& name : names) {
    EXPECT_EQ(IanaNameOfWindowsZone(name.Windows), name.Iana);
    EXPECT_NE(name.Iana.find('/'), std::string_view::npos) << name.Windows << " -> " << name.Iana;
  }
}

}  // namespace
