#include "calendar/form/calendar_sources.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "calendar/form/window_description.h"
#include "platform/hex.h"

namespace {

constexpr char ToLower(char C) { return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C; }

std::string LowerCase(std::string_view Text) {
  std::string Lower(Text);
  std::ranges::transform(Lower, Lower.begin(), ToLower);
  return Lower;
}

// "scheme://authority/path?query#fragment" taken apart.
struct TUrlParts {
  std::string Scheme;  // in lower case
  std::string_view Authority;  // [user[:password]@]host[:port]
  std::string_view Path;
};

// Item's parts, or nothing when it does not start with a scheme and "://".
std::optional<TUrlParts> UrlParts(std::string_view Item) {
  const std::size_t SchemeEnd = Item.find("://");
  if (SchemeEnd == std::string_view::npos || SchemeEnd == 0) return std::nullopt;
  const std::string_view Scheme = Item.substr(0, SchemeEnd);
  const auto IsLetter = [](char C) { return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z'); };
  const auto IsSchemeChar = [&](char C) {
    return IsLetter(C) || (C >= '0' && C <= '9') || C == '+' || C == '-' || C == '.';
  };
  if (!IsLetter(Scheme.front()) || !std::ranges::all_of(Scheme, IsSchemeChar)) return std::nullopt;
  const std::string_view Rest = Item.substr(SchemeEnd + 3);
  const std::size_t AuthorityEnd = std::min(Rest.find_first_of("/?#"), Rest.size());
  const std::string_view AfterAuthority = Rest.substr(AuthorityEnd);
  return TUrlParts{LowerCase(Scheme), Rest.substr(0, AuthorityEnd),
                   AfterAuthority.substr(0, std::min(AfterAuthority.find_first_of("?#"), AfterAuthority.size()))};
}

// Text with each "%XX" turned into the byte it stands for; a "%" not
// followed by two hexadecimal digits stays as it is.
std::string PercentDecoded(std::string_view Text) {
  std::string Decoded;
  for (std::size_t Index = 0; Index < Text.size(); ++Index) {
    if (Text[Index] == '%' && Index + 2 < Text.size()) {
      if (const std::optional<std::uint32_t> Byte = ParseHex(Text.substr(Index + 1, 2))) {
        Decoded += static_cast<char>(*Byte);
        Index += 2;
        continue;
      }
    }
    Decoded += Text[Index];
  }
  return Decoded;
}

// The host of an authority, without the user, the password and the port.
std::string_view HostOf(std::string_view Authority) {
  const std::size_t At = Authority.rfind('@');
  std::string_view Host = At == std::string_view::npos ? Authority : Authority.substr(At + 1);
  // "[::1]:5232" keeps its brackets; a colon after them, or in a name, starts the port.
  const std::size_t PortColon = Host.find(':', Host.starts_with('[') ? Host.find(']') : 0);
  return Host.substr(0, PortColon);
}

bool IsAddressScheme(const std::string& Scheme) { return Scheme == "http" || Scheme == "https" || Scheme == "webcal"; }

bool EndsWithIcs(const std::string& Path) { return Path.size() > 4 && LowerCase(Path.substr(Path.size() - 4)) == ".ics"; }

}  // namespace

std::string CalendarSource(const std::string& Item) {
  if (Item == "-") return "./-";
  const std::optional<TUrlParts> Url = UrlParts(Item);
  if (!Url || Url->Scheme != "file" || !(Url->Authority.empty() || LowerCase(Url->Authority) == "localhost"))
    return Item;
  std::string Path = PercentDecoded(Url->Path);
#ifdef _WIN32
  // file:///C:/Users/... names C:/Users/...
  if (Path.size() >= 3 && Path[0] == '/' && Path[2] == ':') Path.erase(0, 1);
#endif
  return Path;
}

std::vector<std::string> DroppedCalendars(const std::vector<std::string>& Items) {
  std::vector<std::string> Calendars;
  for (const std::string& Item : Items) {
    const std::string Source = CalendarSource(Item);
    const std::optional<TUrlParts> Url = UrlParts(Source);
    if (Url ? IsAddressScheme(Url->Scheme) : EndsWithIcs(Source)) Calendars.push_back(Source);
  }
  return Calendars;
}

std::string CalendarShortName(const std::string& Source) {
  const std::optional<TUrlParts> Url = UrlParts(Source);
  if (!Url) {
    const std::string Name = std::filesystem::path(Source).filename().string();
    return Name.empty() ? Source : Name;
  }
  std::string_view Path = Url->Path;
  while (Path.ends_with('/')) Path.remove_suffix(1);
  const std::string_view LastPart = Path.substr(Path.rfind('/') + 1);
  if (!LastPart.empty()) return PercentDecoded(LastPart);
  return std::string(HostOf(Url->Authority));
}

std::string WindowCaption(const std::vector<std::string>& Sources) {
  const std::string Title(Form1Description.Caption);
  if (Sources.empty()) return Title;
  if (Sources.size() == 1) return Title + " - " + CalendarShortName(Sources.front());
  return Title + " - " + std::to_string(Sources.size()) + " calendars";
}
