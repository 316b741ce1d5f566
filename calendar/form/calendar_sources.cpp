#include "calendar/form/calendar_sources.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

#include "calendar/form/window_description.h"
#include "platform/address_scheme.h"
#include "platform/visible_text.h"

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
  std::string_view Authority;  // [user@]host[:port]; with a password, the user and it left out
  std::string_view Path;
};

// Item's parts, or nothing when it is a path (AddressScheme).
std::optional<TUrlParts> UrlParts(std::string_view Item) {
  std::string Scheme = AddressScheme(Item);
  if (Scheme.empty()) return std::nullopt;
  // The user and password go first: a password may hold '/', '?' or '#'.
  const auto [Password, Length] = PasswordSpan(Item);
  const std::string_view Rest =
      Item.substr(Password == std::string_view::npos ? Scheme.size() + 3 : Password + Length + 1);
  const std::size_t AuthorityEnd = std::min(Rest.find_first_of("/?#"), Rest.size());
  const std::string_view AfterAuthority = Rest.substr(AuthorityEnd);
  return TUrlParts{std::move(Scheme), Rest.substr(0, AuthorityEnd),
                   AfterAuthority.substr(0, std::min(AfterAuthority.find_first_of("?#"), AfterAuthority.size()))};
}

// The host of an authority, without the user, the password and the port.
std::string_view HostOf(std::string_view Authority) {
  const std::size_t At = Authority.rfind('@');
  std::string_view Host = At == std::string_view::npos ? Authority : Authority.substr(At + 1);
  // "[::1]:5232" keeps its brackets; a colon after them, or in a name, starts the port.
  const std::size_t PortColon = Host.find(':', Host.starts_with('[') ? Host.find(']') : 0);
  return Host.substr(0, PortColon);
}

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
    if (Url ? IsFetchedScheme(Url->Scheme) : EndsWithIcs(Source)) Calendars.push_back(Source);
  }
  return Calendars;
}

std::string WithoutBlanks(std::string_view Text) {
  constexpr std::string_view Blanks = " \t\r\n";
  const std::size_t First = Text.find_first_not_of(Blanks);
  if (First == std::string_view::npos) return {};
  return std::string(Text.substr(First, Text.find_last_not_of(Blanks) - First + 1));
}

std::vector<std::string> DroppedTextLines(std::string_view Text) {
  std::vector<std::string> Lines;
  while (!Text.empty()) {
    const std::size_t End = Text.find('\n');
    std::string Line = WithoutBlanks(Text.substr(0, End));
    Text = End == std::string_view::npos ? std::string_view() : Text.substr(End + 1);
    if (!Line.empty()) Lines.push_back(std::move(Line));
  }
  return Lines;
}

std::string CalendarShortName(const std::string& Source) {
  const std::optional<TUrlParts> Url = UrlParts(Source);
  if (!Url) {
    // UTF-8 both ways: a path made from char text would take it in the
    // ANSI code page on Windows.
    const std::filesystem::path File(std::u8string(Source.begin(), Source.end()));
    const std::u8string Name = File.filename().u8string();
    return Name.empty() ? Source : std::string(Name.begin(), Name.end());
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
  if (Sources.size() == 1) return Title + " - " + VisibleText(CalendarShortName(Sources.front()));
  return Title + " - " + std::to_string(Sources.size()) + " calendars";
}
