#pragma once
// Text in a character set named as iconv names it ("UTF-8", "ISO-8859-2"),
// as the C library's locale data on Linux comes.

#include <string>
#include <string_view>

// Bytes in Charset as UTF-8; each sequence Charset does not define becomes
// "?". Empty when iconv does not know Charset.
std::string CharsetToUtf8(std::string_view Bytes, const std::string& Charset);
