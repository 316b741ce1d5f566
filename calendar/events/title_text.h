#pragma once
// An event's title as the documents and the agenda take it: valid UTF-8
// (bytes that are no character become one U+FFFD a stretch, as
// platform/utf8.h reads them), and every control
// character (tab, CR and LF among them, and the C1 controls) a space, so
// that a title is one line and moves no terminal's cursor.

#include <string>
#include <string_view>

std::string CleanTitle(std::string_view Raw);
