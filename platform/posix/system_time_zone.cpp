// SystemTimeZoneName on Linux: TZ, else the zoneinfo file /etc/localtime
// links to, else the name in /etc/timezone.

#include "platform/system_time_zone.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>

namespace {

constexpr std::string_view ZoneinfoFolder = "zoneinfo/";

// The zone name in a path into a zoneinfo folder
// ("/usr/share/zoneinfo/Europe/Ljubljana" gives "Europe/Ljubljana"), or "".
std::string NameInZoneinfoPath(const std::string& Path) {
  const std::size_t At = Path.rfind(ZoneinfoFolder);
  if (At == std::string::npos) return "";
  std::string Name = Path.substr(At + ZoneinfoFolder.size());
  // zoneinfo/posix/... and zoneinfo/right/... hold the same zones.
  for (const std::string_view Variant : {"posix/", "right/"})
    if (std::string_view(Name).substr(0, Variant.size()) == Variant) Name.erase(0, Variant.size());
  return Name;
}

// TZ as the C library reads it: ":Europe/Ljubljana" and "Europe/Ljubljana"
// name a zone, an absolute path names a file of one, "" (set but empty) is
// UTC. A rule with its dates ("CET-1CEST,M3.5.0,M10.5.0/3") names none: "".
std::string NameFromTz(std::string Tz) {
  if (Tz.empty()) return "UTC";
  if (Tz[0] == ':') Tz.erase(0, 1);
  if (!Tz.empty() && Tz[0] == '/') return NameInZoneinfoPath(Tz);
  if (Tz.find_first_of(",<") != std::string::npos) return "";
  return Tz;
}

std::string NameFromLocaltimeLink() {
  std::error_code Error;
  const std::filesystem::path Target = std::filesystem::read_symlink("/etc/localtime", Error);
  return Error ? "" : NameInZoneinfoPath(Target.string());
}

std::string NameFromTimezoneFile() {
  std::ifstream File("/etc/timezone");
  std::string Name;
  std::getline(File, Name);
  while (!Name.empty() && (Name.back() == ' ' || Name.back() == '\r')) Name.pop_back();
  return Name;
}

}  // namespace

std::string SystemTimeZoneName() {
  if (const char* Tz = std::getenv("TZ")) return NameFromTz(Tz);
  if (std::string Name = NameFromLocaltimeLink(); !Name.empty()) return Name;
  return NameFromTimezoneFile();
}
