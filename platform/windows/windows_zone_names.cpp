// Looking a Windows zone up in the table made from CLDR.

#include "platform/windows/windows_zone_names.h"

#include <algorithm>

std::string_view IanaNameOfWindowsZone(std::string_view WindowsName) {
  const auto names = WindowsZoneNames();
  const auto found = std::lower_bound(names.begin(), names.end(), WindowsName,
                                      [](const TWindowsZoneName& Zone, std::string_view Name) { return Zone.Windows < Name; });
  return found != names.end() && found->Windows == WindowsName ? found->Iana : std::string_view{};
}
