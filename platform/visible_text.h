#pragma once
// Text from outside (a file name, a calendar's title, a server's reason
// phrase) made safe to print: every control character (C0, DEL, and C1
// as UTF-8 writes it) is written as "\xNN" a byte, so that no escape
// sequence reaches a terminal or an error box, and what was there stays
// visible.

#include <string>
#include <string_view>

std::string VisibleText(std::string_view Text);
