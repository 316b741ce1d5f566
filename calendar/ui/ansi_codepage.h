#pragma once
// The 8-bit code page Windows uses for a language (its "ANSI code page"),
// and conversion between it and Qt's Unicode text. The calendar's names
// travel as bytes in this code page, as they would on Windows.

#include <QLocale>
#include <QString>
#include <string>

// The number of the ANSI code page of Locale's language and script
// (1250, 1251, ... 932), 1252 for the languages without one of their own.
int AnsiCodePageFor(const QLocale& Locale);

// The locale the system takes its day and month names from: LC_ALL, else
// LC_TIME, else LANG, else C; the first one set and not empty.
QLocale SystemTimeLocale();

// The code page of SystemTimeLocale(), read once like the names.
int CurrentAnsiCodePage();

// Text in CodePage; a character the code page lacks becomes the nearest
// one it has, "?" when there is none. "" when the code page is unknown.
std::string ToAnsi(const QString& Text, int CodePage = CurrentAnsiCodePage());

// Bytes in CodePage as Unicode; each byte sequence the code page does not
// define becomes "?". Empty when the code page is unknown.
QString FromAnsi(const std::string& Bytes, int CodePage = CurrentAnsiCodePage());
