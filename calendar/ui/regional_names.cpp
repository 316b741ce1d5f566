/*
 * Reads the day and month names from a QLocale and converts them to the code page chosen for it,
 * which the result carries along.
 */
#include "calendar/ui/regional_names.h"

#include <cstddef>

#include "calendar/ui/ansi_codepage.h"

RegionalNames ReadRegionalNames(const QLocale& Locale) {
  const int codePage = AnsiCodePageFor(Locale);
  RegionalNames names;
  names.CodePage = codePage;
  // Slot 0 is Sunday, Qt's 7; slots 1 to 6 equal Qt's numbers, so Wednesday is 3 in both.
  for (std::size_t day = 0; day < names.LongDayNames.size(); ++day) {
    // Qt counts Monday 1 ... Sunday 7.
    const int qtDay = day == 0 ? 7 : static_cast<int>(day);
    names.LongDayNames[day] = ToAnsi(Locale.dayName(qtDay, QLocale::LongFormat), codePage);
  }
  for (std::size_t month = 0; month < names.LongMonthNames.size(); ++month)
    names.LongMonthNames[month] =
        ToAnsi(Locale.standaloneMonthName(static_cast<int>(month) + 1, QLocale::LongFormat), codePage);
  return names;
}

RegionalNames ReadSystemRegionalNames() { return ReadRegionalNames(SystemTimeLocale()); }
