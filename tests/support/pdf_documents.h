#pragma once
// Helpers for the tests of the PDF documents the program writes, shared by
// the writer's tests and the calendar's: objects and streams read back
// from a document's bytes, and the grey of the pictures they place.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// Text split at CR LF; a final CR LF gives no empty last line.
std::vector<std::string> Lines(std::string_view Text);

// Object Number from its opening line to its "endobj" line, both included;
// "<no object Number>" when the document has none.
std::string ObjectText(const std::string& Pdf, int Number);

// The bytes between object Number's "stream" line and its "endstream".
// An object without a stream fails the test and gives "".
std::string StreamOf(const std::string& Pdf, int Number);

// The grey of the calendar's weekend tiles, C0C0C0, for every pixel of a
// picture made from a callback.
inline std::array<std::uint8_t, 3> Grey(int, int) { return {192, 192, 192}; }

}  // namespace testing_support
