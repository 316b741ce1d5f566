#pragma once
// The ANSI code page Windows uses for a language, told from a POSIX locale
// name such as "pl_PL.UTF-8" or "sr_RS@latin".

#include <string>

// The code page of the locale's language and script (1250 Central
// European, 1251 Cyrillic, ... 932 Japanese); 1252 for the languages
// without one of their own and for names that are not a language's.
int AnsiCodePageForLocale(const std::string& LocaleName);

// The locale the regional names come from: LC_ALL, else LC_TIME, else
// LANG, the first one set and not empty; "C" when none is.
std::string RegionalLocaleName();
