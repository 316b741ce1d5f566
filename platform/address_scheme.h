#pragma once
// Which text is an address and which a file: the one decision for the
// events reader, the fetcher and the windows. A text that begins with a
// scheme and "://" (the scheme a letter, then letters, digits, "+", "-"
// or "."; RFC 3986) is an address of that scheme; any other is a path.
// Header only: the fetcher's own library, in the events module, has it
// without the platform library.

#include <string>
#include <string_view>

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
