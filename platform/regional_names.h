#pragma once
// The regional-settings source: the user's long day and month names, as
// 8-bit text in the ANSI code page of the user's language, as Windows
// gives them, or in UTF-8 (code page 65001) where that code page cannot
// hold them exactly. Read once at start-up.

#include <array>
#include <string>

#include "platform/code_page.h"

struct RegionalNames {
  std::array<std::string, 7> LongDayNames;     // 0 = Sunday; "" where none was given
  std::array<std::string, 12> LongMonthNames;  // 0 = January; the nominative form a title wants
  int CodePage = WesternCodePage;              // the code page of the bytes above
  // The locale the names are of, as the system names it ("uk_UA.UTF-8" on
  // Linux, "uk-UA" on Windows); empty for names of no locale. Letters are
  // raised to capitals by its rules.
  std::string Locale;
};

// The names of the user's regional settings now. On Linux they come from
// the C library's locale data for LC_ALL, else LC_TIME, else LANG (the
// first one set); on Windows from the user's regional settings. They are
// in the ANSI code page of the user's language (on Windows the system's)
// when it holds every one of them exactly, otherwise in UTF-8, code page
// 65001: a language without a code page of its own (Hindi, Georgian), or
// one whose code page lacks some of its letters, loses none. A locale
// that is not installed gives no names (the calendar then prints English
// ones).
RegionalNames ReadSystemRegionalNames();

// Names, read as UTF-8, in CodePage when it holds each of them exactly,
// otherwise kept in UTF-8 with the code page 65001.
RegionalNames InCodePageIfExact(RegionalNames Names, int CodePage);
