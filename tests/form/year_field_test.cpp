// The year field's rules: which typed characters it takes, the year it
// reads from its text, how setting and stepping clamp, and when leaving it
// corrects the text.

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include "calendar/form/year_field.h"

namespace {

// A reference to the shared rules, not a copy, so the tests use the same limits as the window:
// 1900 and 2100.
const TSpinEditRules& Year = YearFieldRules;

// The separator is passed in with each case, so the results do not depend on the locale of the
// machine that runs the test.
struct TypedCase {
  char32_t Character;
  char32_t Separator;
  TTypedKey Expected;
};

// Take is for characters that may enter the text, Refuse for those that may not, and Pass for
// editing keys. Control characters are split between the last two: Enter is refused, while
// Backspace and Ctrl+V pass.
TEST(YearFieldTest, TypingTakesDigitsSignsAndTheDecimalSeparatorOnly) {
  const TypedCase Cases[] = {
      {U'0', U'.', TTypedKey::Take},
      {U'9', U'.', TTypedKey::Take},
      {U'+', U'.', TTypedKey::Take},
      {U'-', U'.', TTypedKey::Take},
      {U'.', U'.', TTypedKey::Take},
      {U',', U',', TTypedKey::Take},
      {U',', U'.', TTypedKey::Refuse},  // only the user's separator
      {U'.', U',', TTypedKey::Refuse},
      {U'a', U'.', TTypedKey::Refuse},
      {U' ', U'.', TTypedKey::Refuse},
      {U'$', U'.', TTypedKey::Refuse},
      {U'\xe9', U'.', TTypedKey::Refuse},        // an accented letter
      {U'\U0001F600', U'.', TTypedKey::Refuse},  // beyond 16 bits
      {U'\r', U'.', TTypedKey::Refuse},          // Enter
      {U'\n', U'.', TTypedKey::Refuse},
      {U'\b', U'.', TTypedKey::Pass},            // Backspace
      {U'\x16', U'.', TTypedKey::Pass},          // Ctrl+V
      {U'\x7f', U'.', TTypedKey::Pass},          // Delete
  };

  for (const TypedCase& Case : Cases) {
    // The characters are printed as numbers because several of them have no visible form.
    EXPECT_EQ(TypedCharacter(Case.Character, Case.Separator), Case.Expected)
        << "character " << static_cast<unsigned>(Case.Character) << ", separator "
        << static_cast<unsigned>(Case.Separator);
  }
}

// Reading does not clamp, so 2500 stays 2500. Text that is no whole number gives 1900, even
// "20.5", whose characters can all be typed. A leading $ means hexadecimal: $7D0 is 7 * 256 + 13 *
// 16 = 2000.
TEST(YearFieldTest, ValueReadsTheTextUnclampedOrTheMinimum) {
  const std::pair<std::string, int> Cases[] = {
      {"2024", 2024}, {"2500", 2500}, {"1850", 1850}, {"+1999", 1999}, {"$7D0", 2000},
      {"abcd", 1900}, {"", 1900},     {"+", 1900},    {"-", 1900},     {"20.5", 1900},
  };
  for (const auto& [Text, Value] : Cases) EXPECT_EQ(Year.Value(Text), Value) << Text;
}

// Values are long long, wider than the field's numbers, so a sum just past the int range can still
// be clamped correctly.
TEST(YearFieldTest, SettingTheValueWritesItClamped) {
  const std::pair<long long, std::string> Cases[] = {
      {2024, "2024"}, {1900, "1900"}, {2100, "2100"}, {1899, "1900"}, {2101, "2100"}, {INT_MIN, "1900"}};
  for (const auto& [Value, Text] : Cases) EXPECT_EQ(Year.TextOf(Value), Text) << Value;
}

struct StepCase {
  std::string Text;
  int Steps;
  std::string After;
};

// A step reads the text, adds and then clamps, in that order. "2500" down one is 2499, which
// becomes 2100, and "abcd" up one is 1900 + 1 = 1901.
TEST(YearFieldTest, SteppingMovesByOneAndClamps) {
  const StepCase Cases[] = {
      {"2024", 1, "2025"}, {"2024", -1, "2023"}, {"2100", 1, "2100"}, {"1900", -1, "1900"},
      {"abcd", 1, "1901"}, {"abcd", -1, "1900"}, {"", 1, "1901"},     {"2500", -1, "2100"},
      {"1850", 1, "1900"},
      {"$7FFFFFFF", 1, "2100"},  // the largest number plus one does not overflow
  };

  for (const StepCase& Case : Cases) {
    EXPECT_EQ(Year.Stepped(Case.Text, Case.Steps), Case.After) << Case.Text << " by " << Case.Steps;
  }
}

// An After without a value means that the text is left as it is.
struct LeavingCase {
  std::string Text;
  bool ToAnotherControl;
  std::optional<std::string> After;
};

// Unlike stepping, leaving does not turn unreadable text into 1900: "abcd" stays for the user to
// see. A number already in range gives no new text either, and the limits themselves count as in
// range.
TEST(YearFieldTest, LeavingForAnotherControlBringsANumberIntoRangeAndLeavesOtherText) {
  const LeavingCase Cases[] = {
      {"1850", true, "1900"},
      {"2500", true, "2100"},
      {"-5", true, "1900"},
      {"2024", true, std::nullopt},
      {"1900", true, std::nullopt},
      {"2100", true, std::nullopt},
      {"+", true, std::nullopt},
      {"", true, std::nullopt},
      {"abcd", true, std::nullopt},
      // The window losing activation is no move to another control.
      {"2500", false, std::nullopt},
      {"1850", false, std::nullopt},
  };

  for (const LeavingCase& Case : Cases) {
    EXPECT_EQ(Year.TextOnLeaving(Case.Text, Case.ToAnotherControl), Case.After)
        << Case.Text << (Case.ToAnotherControl ? " to another control" : " on deactivation");
  }
}

}  // namespace
