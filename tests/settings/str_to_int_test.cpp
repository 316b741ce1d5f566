/*
 * Runs TryStrToInt over the shared table of stored texts, checking both its result and what it
 * leaves in the caller's variable.
 */
#include "calendar/settings/str_to_int.h"

#include <gtest/gtest.h>

#include "tests/settings/stored_text_cases.h"

namespace {

TEST(TryStrToIntTest, ConvertsWholeNumbersAndRefusesEverythingElse) {
  for (const TStoredTextCase& c : StoredTextCases()) {
    SCOPED_TRACE("text \"" + c.Text + "\"");
    int value = 12345;
    const bool converted = TryStrToInt(c.Text, value);
    EXPECT_EQ(converted, c.Number.has_value());
    // A refused text leaves the caller's variable alone.
    EXPECT_EQ(value, c.Number.value_or(12345));
  }
}

TEST(TryStrToIntTest, AZeroByteIsLeftOverLikeAnyOtherCharacter) {
  int value = 5;
  // The length is given because a string built from the literal alone would stop before the zero
  // byte.
  EXPECT_FALSE(TryStrToInt(std::string("1\0", 2), value));
  EXPECT_EQ(value, 5);
}

}  // namespace
