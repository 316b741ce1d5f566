#pragma once
// The regional-settings source: the user's long day and month names, as
// 8-bit text in the ANSI code page of the user's language, as Windows
// gives them. Read once at start-up.

#include <array>
#include <string>

#include "platform/code_page.h"

struct RegionalNames {
  std::array<std::string, 7> LongDayNames;     // 0 = Sunday; "" where none was given
  std::array<std::string, 12> LongMonthNames;  // 0 = January; the nominative form a title wants
  int CodePage = WesternCodePage;              // the code page of the bytes above
};

// The names of the user's regional settings now. On Linux they come from
// the C library's locale data for LC_ALL, else LC_TIME, else LANG (the
// first one set), converted to that language's ANSI code page, each
// character the code page lacks becoming its nearest one. A locale that is
// not installed gives no names (the calendar then prints English ones).
RegionalNames ReadSystemRegionalNames();
