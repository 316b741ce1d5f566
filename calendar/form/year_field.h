#pragma once
// The year field's rules, which no toolkit's number field follows by
// itself: it keeps whatever text was typed or pasted, reads a text that is
// not a number as its minimum, and corrects an out-of-range number only
// when the focus moves to another control. Each window applies them to its
// own edit control with spin buttons.

#include <optional>
#include <string>

struct TSpinEditRules {
  int MinValue = 0;
  int MaxValue = 0;
  int MaxLength = 0;  // characters the field holds

  // Text read whole by the settings store's number rule, or MinValue when
  // it is no number. Not clamped: a typed 2500 reads as 2500 until the
  // focus moves on.
  int Value(const std::string& Text) const;
  // The text that setting the field to AValue writes: its decimal text,
  // brought into MinValue..MaxValue.
  std::string TextOf(long long AValue) const;
  // The text after the arrows or the spin buttons moved Steps from Text
  // (+1 up, -1 down): Value(Text) + Steps, set as TextOf sets it. So from
  // a text that is no number, up gives MinValue + 1.
  std::string Stepped(const std::string& Text, int Steps) const;
  // The text the field must show once the focus has left it, or nothing
  // when it keeps Text: a number out of range is brought into it, but
  // only when the focus went to another control of the window (not when
  // the window merely lost activation to another program, a message box
  // or a popup). A text that is no number is kept.
  std::optional<std::string> TextOnLeaving(const std::string& Text, bool ToAnotherControl) const;
};

// What the field does with one typed character.
enum class TTypedKey {
  Take,    // goes into the text
  Refuse,  // is dropped with a beep
  Pass,    // a control key (Backspace, a clipboard shortcut): the edit control handles it
};

// Digits, "+", "-" and DecimalSeparator (the user's) are taken; Enter (CR
// or LF) and every other printable character are refused; other control
// characters pass. A paste is no typing: a pasted text may hold anything
// that fits.
TTypedKey TypedCharacter(char32_t Character, char32_t DecimalSeparator);

// The year field of the window.
inline constexpr TSpinEditRules YearFieldRules{1900, 2100, 4};
