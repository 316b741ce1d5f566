#pragma once
// The 8-bit code pages the program's texts travel in, as Windows numbers
// them ("ANSI code pages": 1252 Western European, 1250 Central European,
// 1251 Cyrillic, 932 Japanese, ...), and conversion between them and
// UTF-8. Names from the regional settings arrive in one of these, and the
// PDF writer turns them back into Unicode to draw them. Code page 65001 is
// UTF-8 itself: names that their language's code page cannot hold exactly
// travel in it.

#include <optional>
#include <string>
#include <string_view>

// The code page of Western European languages, which the PDF's standard
// fonts read ("WinAnsiEncoding").
inline constexpr int WesternCodePage = 1252;

// UTF-8, as Windows numbers it among the code pages (CP_UTF8).
inline constexpr int Utf8CodePage = 65001;

// Whether Text holds only bytes below 128, which read the same in every
// code page.
bool IsPlainAscii(std::string_view Text);

// Bytes in CodePage as UTF-8. Each byte sequence the code page does not
// define becomes "?" (in code page 65001, each stretch that is no UTF-8).
// Empty when the code page is unknown.
std::string CodePageToUtf8(std::string_view Bytes, int CodePage);

// UTF-8 text in CodePage. A character the code page lacks becomes the
// nearest one it has, as Windows' best-fit conversion does ("n" for "ń" in
// code page 1252, "’" for the modifier apostrophe "ʼ" in 1251), and "?"
// when there is none. Empty when the code page is unknown.
std::string Utf8ToCodePage(std::string_view Utf8, int CodePage);

// UTF-8 text in CodePage, character for character, so that it reads back
// as the same text; none when the code page lacks one of its characters,
// Utf8 is no UTF-8, or the code page is unknown.
std::optional<std::string> Utf8ToCodePageExactly(std::string_view Utf8, int CodePage);

// Utf8 with each stretch that is no UTF-8 (platform/utf8.h) as "?".
std::string ValidUtf8(std::string_view Utf8);
