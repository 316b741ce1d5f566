// Text from outside made safe to print: control characters become
// "\xNN", everything else stays as it was.

#include <gtest/gtest.h>

#include <string>

#include "platform/visible_text.h"

namespace {

TEST(VisibleTextTest, ControlCharactersAreWrittenOutAndTheRestStays) {
  const std::pair<std::string, std::string> Cases[] = {
      {"calendar.ics", "calendar.ics"},
      {"bad\x1B[31mred.ics", "bad\\x1B[31mred.ics"},  // an escape sequence
      {"del\x7F", "del\\x7F"},
      {"tab\tand\r\nbreak", "tab\\x09and\\x0D\\x0Abreak"},
      {"c1 \xC2\x9B" "2J", "c1 \\xC2\\x9B2J"},  // CSI as UTF-8 writes it
      {"\xC4\x8C" "rna gora \xE2\x82\xAC \xF0\x9F\x8E\x82", "\xC4\x8C" "rna gora \xE2\x82\xAC \xF0\x9F\x8E\x82"},
      {"caf\xE9", "caf\xE9"},  // a code-page letter, no UTF-8
      {std::string("nul\0byte", 8), "nul\\x00byte"},
  };
  for (const auto& [Text, Visible] : Cases) EXPECT_EQ(VisibleText(Text), Visible) << Text;
}

}  // namespace
