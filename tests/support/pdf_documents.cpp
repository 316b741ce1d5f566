/*
 * Cuts objects and streams out of a PDF's bytes by searching for their marker lines, which must
 * end in CR LF. StreamOf searches only within what ObjectText returns.
 */
#include "tests/support/pdf_documents.h"

#include <gtest/gtest.h>

namespace testing_support {

std::vector<std::string> Lines(std::string_view Text) {
  std::vector<std::string> lines;
  while (!Text.empty()) {
    const std::size_t end = Text.find("\r\n");
    lines.emplace_back(Text.substr(0, end));
    if (end == std::string_view::npos) break;
    Text.remove_prefix(end + 2);
  }
  return lines;
}

std::string ObjectText(const std::string& Pdf, int Number) {
  const std::string opening = std::to_string(Number) + " 0 obj\r\n";
  // The line end in front keeps object 1 from matching inside "11 0 obj".
  std::size_t start = Pdf.find("\r\n" + opening);
  if (start == std::string::npos) return "<no object " + std::to_string(Number) + ">";
  start += 2;
  // Pictures hold any bytes, so look for the end after their stream.
  const std::size_t streamEnd = Pdf.find("\r\nendstream\r\n", start);
  std::size_t end = Pdf.find("\r\nendobj\r\n", start);
  // An object without a stream finds the stream end of a later object; that lies beyond its own
  // endobj and is ignored.
  if (streamEnd != std::string::npos && streamEnd < end) end = Pdf.find("\r\nendobj\r\n", streamEnd);
  // 10 is the length of "\r\nendobj\r\n".
  return Pdf.substr(start, end + 10 - start);
}

std::string StreamOf(const std::string& Pdf, int Number) {
  const std::string object = ObjectText(Pdf, Number);
  const std::size_t start = object.find("stream\r\n");
  const std::size_t end = object.rfind("endstream\r\n");
  if (start == std::string::npos || end == std::string::npos || end < start + 8) {
    ADD_FAILURE() << "no stream in object " << Number;
    return "";
  }
  // 8 skips "stream\r\n"; a CR LF before endstream stays in the result.
  return object.substr(start + 8, end - start - 8);
}

}  // namespace testing_support
