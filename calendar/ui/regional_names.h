#pragma once
// The regional-settings source on Linux: the long day and month names of
// the user's locale, through Qt, as 8-bit text in the locale's ANSI code
// page. The start-up reads them once and hands them to SetRegionalNames.

#include <QLocale>

#include "calendar/engine/names.h"

// Locale's long day names (Sunday first) and standalone long month names
// (the nominative form a title wants), in AnsiCodePageFor(Locale), "?"
// for each character that code page lacks. A name Qt does not give, or
// that cannot be converted, is "".
RegionalNames ReadRegionalNames(const QLocale& Locale);

// The names QLocale::system() gives: those of SystemTimeLocale().
RegionalNames ReadSystemRegionalNames();
