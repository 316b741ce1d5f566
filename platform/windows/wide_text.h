#pragma once
// UTF-8 to and from the UTF-16 of the system's wide calls.

#include <string>
#include <string_view>

// Each byte sequence that is no UTF-8 becomes U+FFFD.
std::wstring Utf8ToWide(std::string_view Utf8);
// Each lone surrogate becomes U+FFFD.
std::string WideToUtf8(std::wstring_view Wide);
