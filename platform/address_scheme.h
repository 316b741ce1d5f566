#pragma once
// Which text is an address and which a file, and where an address keeps
// its password: the one decision for the
// events reader, the fetcher and the windows. A text that begins with a
// scheme and "://" (the scheme a letter, then letters, digits, "+", "-"
// or "."; RFC 3986) is an address of that scheme; any other is a path.
// Header only: the fetcher's own library, in the events module, has it
// without the platform library.

#include <string>
#include <string_view>
#include <utility>

// Text's scheme in lower case ("https"), or "" when Text is a path.
inline std::string AddressScheme(std::string_view Text) {
  const std::size_t End = Text.find("://");
  if (End == std::string_view::npos || End == 0) return "";
  std::string Scheme;
  for (std::size_t Index = 0; Index < End; ++Index) {
    const char C = Text[Index];
    const bool Letter = (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z');
    if (!Letter && (Index == 0 || !((C >= '0' && C <= '9') || C == '+' || C == '-' || C == '.'))) return "";
    Scheme += C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C;
  }
  return Scheme;
}

// Whether a scheme is one that is fetched over HTTP: http, https, and
// webcal (fetched as https).
inline bool IsFetchedScheme(std::string_view Scheme) {
  return Scheme == "http" || Scheme == "https" || Scheme == "webcal";
}

// Where the password of an address "scheme://user:password@host..." lies
// in Address: {first byte, length}, or {npos, 0} when it has none. The
// password may hold '@', '/', '?' or '#' unencoded, as people paste
// them: it runs from the first ':' after the user name to the last '@'
// that a plain host name (with its port) follows. A path that holds an
// '@' too (a CalDAV collection named by an e-mail address) then hides
// more than the password: more rather than less, so that no part of a
// password is ever shown.
inline std::pair<std::size_t, std::size_t> PasswordSpan(std::string_view Address) {
  constexpr std::pair<std::size_t, std::size_t> None{std::string_view::npos, 0};
  if (AddressScheme(Address).empty()) return None;
  const std::size_t Start = Address.find("://") + 3;
  const std::size_t Colon = Address.find(':', Start);
  if (Colon == std::string_view::npos) return None;
  const std::string_view User = Address.substr(Start, Colon - Start);
  if (User.find_first_of("/?#@") != std::string_view::npos) return None;
  const auto IsHostCharacter = [](char C) {
    return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9') || C == '.' || C == '-' ||
           C == '_' || C == ':' || C == '[' || C == ']' || C == '%' || static_cast<unsigned char>(C) >= 0x80;
  };
  std::pair<std::size_t, std::size_t> Found = None;
  for (std::size_t At = Address.find('@', Colon); At != std::string_view::npos; At = Address.find('@', At + 1)) {
    std::size_t HostEnd = At + 1;
    while (HostEnd < Address.size() && IsHostCharacter(Address[HostEnd])) ++HostEnd;
    const bool HostFollows = HostEnd > At + 1 && (HostEnd == Address.size() ||
                                                  std::string_view("/?#").find(Address[HostEnd]) != std::string_view::npos);
    if (HostFollows) Found = {Colon + 1, At - Colon - 1};
  }
  return Found;
}

// Address with its password as "***": what every message shows of it.
inline std::string WithoutPassword(std::string_view Address) {
  const auto [Start, Length] = PasswordSpan(Address);
  if (Start == std::string_view::npos) return std::string(Address);
  return std::string(Address.substr(0, Start)) + "***" + std::string(Address.substr(Start + Length));
}
