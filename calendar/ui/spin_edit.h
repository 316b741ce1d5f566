#pragma once
// A number field with spin buttons that follows the year field's rules
// (calendar/form/year_field.h), which QSpinBox does not: it keeps whatever
// text was typed or pasted, reads a text that is not a number as its
// minimum, and corrects an out-of-range number only when the focus moves
// to another control (not when the window merely loses activation).

#include <QAbstractSpinBox>
#include <QString>

#include "calendar/form/year_field.h"

class TSpinEdit : public QAbstractSpinBox {
  Q_OBJECT

 public:
  explicit TSpinEdit(QWidget* Parent = nullptr);

  int MinValue() const { return FRules.MinValue; }
  int MaxValue() const { return FRules.MaxValue; }
  int MaxLength() const { return FRules.MaxLength; }
  // The range and the number of characters the field holds.
  void SetRules(const TSpinEditRules& Rules);

  QString Text() const;
  void SetText(const QString& AText);

  // The text as the rules read it: not clamped, MinValue() for no number.
  int Value() const;
  // Writes the decimal text of AValue brought into MinValue()..MaxValue().
  void SetValue(int AValue);

  void stepBy(int Steps) override;

 signals:
  // A key was refused with a beep.
  void KeyRefused();

 protected:
  void keyPressEvent(QKeyEvent* Event) override;
  void focusOutEvent(QFocusEvent* Event) override;
  StepEnabled stepEnabled() const override;

 private:
  TSpinEditRules FRules;
};
