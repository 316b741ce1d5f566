#pragma once
// The 8-bit code page Windows uses for a language (its "ANSI code page"),
// and conversion between it and Qt's Unicode text. The calendar's names
// travel as bytes in this code page, as they would on Windows.

#include <QLocale>
#include <QString>
#include <string>

// The iconv name of the ANSI code page of Locale's language and script,
// "CP1252" for the languages without a code page of their own.
std::string AnsiCodePageFor(const QLocale& Locale);

// The locale the system takes its day and month names from: LC_ALL, else
// LC_TIME, else LANG, else C; the first one set and not empty.
QLocale SystemTimeLocale();

// The code page of SystemTimeLocale(), read once like the names.
const std::string& CurrentAnsiCodePage();

// Text in CodePage; each character the code page lacks becomes "?".
// "" when iconv does not know the code page.
std::string ToAnsi(const QString& Text, const std::string& CodePage = CurrentAnsiCodePage());

// Bytes in CodePage as Unicode; each byte sequence the code page does not
// define becomes "?". Empty when iconv does not know the code page.
QString FromAnsi(const std::string& Bytes, const std::string& CodePage = CurrentAnsiCodePage());
