#pragma once
// The names of the days and months a calendar prints: the built-in
// English ones, or the long names of the user's regional settings.

#include <array>
#include <string>
#include <string_view>

#include "platform/code_page.h"
#include "platform/regional_names.h"

using DayNameTable = std::array<std::string, 7>;     // 0 = Sunday
using MonthNameTable = std::array<std::string, 12>;  // 0 = January

// The English month names as texts known at compile time, for tables built
// then (the window's month list); EnglishMonthNames() holds the same.
inline constexpr std::array<std::string_view, 12> EnglishMonthTexts{
    "January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November",
    "December"};

const DayNameTable& EnglishDayNames();
const MonthNameTable& EnglishMonthNames();

// The names one calendar prints, and the code page their bytes are in: it
// goes with them to the PDF page, which draws texts outside code page 1252
// in a font that has their letters.
struct CalendarNames {
  DayNameTable Days;      // 0 = Sunday
  MonthNameTable Months;  // 0 = January
  int CodePage = WesternCodePage;
};

// The regional names read at start-up; the English names until set.
const RegionalNames& GetRegionalNames();
void SetRegionalNames(const RegionalNames& Names);

// The day names of the next calendar: the regional ones, unchanged, when
// Localized, otherwise the English ones. A regional name that is missing
// gives way to the English one.
DayNameTable FillDayNames(bool Localized, const RegionalNames& Source);

// The month names of the next calendar, as FillDayNames, except that a
// regional name gets a capital first letter. Names in code page 1252 have
// only an ASCII letter a to z raised, byte for byte as the calendar always
// did: an accented first letter stays as it is. Names in any other code
// page, UTF-8 included, have their first letter raised by Unicode's rules
// under the names' locale ("únor" becomes "Únor", "березень" "Березень",
// Azerbaijani "iyun" "İyun"), where the code page has that capital.
MonthNameTable FillMonthNames(bool Localized, const RegionalNames& Source);

// The code page of the names the fill routines give: the regional names'
// when Localized, otherwise 1252 (the English names are plain ASCII).
int NamesCodePage(bool Localized, const RegionalNames& Source);

// Both tables as FillDayNames and FillMonthNames fill them, with their
// code page.
CalendarNames FillCalendarNames(bool Localized, const RegionalNames& Source);

// The English names, as FillCalendarNames(false, ...) gives them.
const CalendarNames& EnglishNames();
