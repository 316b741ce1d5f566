#pragma once
// A number field with spin buttons that behaves like the year field the
// window was designed with, which QSpinBox does not: it keeps whatever
// text was typed or pasted, reads a text that is not a number as its
// minimum, and corrects an out-of-range number only when the focus moves
// to another control (not when the window merely loses activation).

#include <QAbstractSpinBox>
#include <QString>

class TSpinEdit : public QAbstractSpinBox {
  Q_OBJECT

 public:
  explicit TSpinEdit(QWidget* Parent = nullptr);

  int MinValue() const { return FMinValue; }
  int MaxValue() const { return FMaxValue; }
  void SetRange(int AMinValue, int AMaxValue);
  void SetMaxLength(int Length);

  QString Text() const;
  void SetText(const QString& AText);

  // The text read by the settings store's number rule, or MinValue() when
  // it is not a number. Not clamped: a typed 2500 reads as 2500 until the
  // field loses focus.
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
  bool TakesCharacter(QChar Character) const;
  void Refuse(QKeyEvent* Event);

  int FMinValue = 0;
  int FMaxValue = 0;
};
