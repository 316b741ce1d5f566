#pragma once
// Which text is an address and which a file, and where an address keeps
// its password: the one decision for the
// events reader, the fetcher and the windows. A text that begins with a
// scheme and "://" (the scheme a letter, then letters, digits, "+", "-"
// or "."; RFC 3986) is an address of that scheme; any other is a path.
// Header only, but for the hexadecimal digits of platform/hex.h
// (dayloom_hex): the fetcher's own library, in the events module, has it
// without the platform library.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/hex.h"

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

// Text with each "%XX" turned into the byte it stands for; a "%" not
// followed by two hexadecimal digits stays as it is.
inline std::string PercentDecoded(std::string_view Text) {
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

// Where an address's password part ":password" lies, to be taken out of
// it: {the ':', up to the '@'}, or {npos, 0} when it has none. An address
// whose authority (up to the first '/', '?' or '#') holds an '@' is split
// as RFC 3986 reads it (the user information up to the last '@', the
// password after its first ':'), which keeps a path that holds an '@' (a
// CalDAV collection named by an e-mail address) whole, and so is one whose
// authority is a host and a port. One that is neither, a password pasted
// with an unencoded '/', '?' or '#', is split where PasswordSpan finds it.
inline std::pair<std::size_t, std::size_t> PasswordPartSpan(std::string_view Address) {
  constexpr std::pair<std::size_t, std::size_t> None{std::string_view::npos, 0};
  if (AddressScheme(Address).empty()) return None;
  const std::size_t Start = Address.find("://") + 3;
  const std::string_view Authority = Address.substr(Start, Address.find_first_of("/?#", Start) - Start);
  const std::size_t At = Authority.rfind('@');
  if (At != std::string_view::npos) {
    const std::size_t Colon = Authority.substr(0, At).find(':');
    if (Colon == std::string_view::npos) return None;
    return {Start + Colon, At - Colon};
  }
  const std::size_t PortColon = Authority.rfind(':');
  const std::string_view Port = PortColon == std::string_view::npos ? "" : Authority.substr(PortColon + 1);
  if (Port.find_first_not_of("0123456789") == std::string_view::npos) return None;
  const auto [Password, Length] = PasswordSpan(Address);
  if (Password == std::string_view::npos) return None;
  return {Password - 1, Length + 1};
}

// Address taken apart for keeping: the address with its password part
// removed ("https://anna:pw@h/x" gives "https://anna@h/x"), and the
// password percent-decoded ("pw"); none when it has no password.
struct TAddressAndPassword {
  std::string Address;
  std::optional<std::string> Password;
};

inline TAddressAndPassword SplitPassword(std::string_view Address) {
  const auto [Start, Length] = PasswordPartSpan(Address);
  if (Start == std::string_view::npos) return {std::string(Address), std::nullopt};
  return {std::string(Address.substr(0, Start)) + std::string(Address.substr(Start + Length)),
          PercentDecoded(Address.substr(Start + 1, Length - 1))};
}

// Address without its password part: the key under which the window's
// list and the keyring keep it.
inline std::string WithoutPasswordPart(std::string_view Address) { return SplitPassword(Address).Address; }

// Where the '@' after the user name of Address, which has no password,
// lies; npos when it has no user name.
inline std::size_t UserNameEnd(std::string_view Address) {
  if (AddressScheme(Address).empty()) return std::string_view::npos;
  const std::size_t Start = Address.find("://") + 3;
  const std::size_t At = Address.substr(Start, Address.find_first_of("/?#", Start) - Start).rfind('@');
  return At == std::string_view::npos || At == 0 ? std::string_view::npos : Start + At;
}

// Address with Password as its password, percent-encoded for the user
// information (every byte but letters, digits and "-._~"), so that libcurl
// and WinHTTP read it back as it is given; a password Address had goes.
// An address without a user name is given back as it is.
inline std::string WithPassword(std::string_view Address, std::string_view Password) {
  std::string Bare = WithoutPasswordPart(Address);
  const std::size_t At = UserNameEnd(Bare);
  if (At == std::string_view::npos) return Bare;
  std::string Encoded = ":";
  for (const char C : Password) {
    const bool Unreserved = (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9') || C == '-' ||
                            C == '.' || C == '_' || C == '~';
    Encoded += Unreserved ? std::string(1, C) : "%" + Hex(static_cast<unsigned char>(C), 2);
  }
  return Bare.insert(At, Encoded);
}

// Whether Address is an http, https or webcal address with a user name and
// no password, whose password the keyring or the user must give.
inline bool NeedsPassword(std::string_view Address) {
  return IsFetchedScheme(AddressScheme(Address)) && !SplitPassword(Address).Password &&
         UserNameEnd(Address) != std::string_view::npos;
}
