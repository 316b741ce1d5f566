#include "calendar/ui/spin_edit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <algorithm>

#include "calendar/settings/str_to_int.h"

TSpinEdit::TSpinEdit(QWidget* Parent) : QAbstractSpinBox(Parent) {}

void TSpinEdit::SetRange(int AMinValue, int AMaxValue) {
  FMinValue = AMinValue;
  FMaxValue = std::max(AMinValue, AMaxValue);
}

void TSpinEdit::SetMaxLength(int Length) { lineEdit()->setMaxLength(Length); }

QString TSpinEdit::Text() const { return lineEdit()->text(); }

void TSpinEdit::SetText(const QString& AText) { lineEdit()->setText(AText); }

int TSpinEdit::Value() const {
  int Number = 0;
  return TryStrToInt(Text().toStdString(), Number) ? Number : FMinValue;
}

void TSpinEdit::SetValue(int AValue) {
  SetText(QString::number(std::clamp(AValue, FMinValue, FMaxValue)));
}

void TSpinEdit::stepBy(int Steps) {
  // Computed in 64 bits: a pasted "$7FFFFFFF" plus one must not overflow.
  const long long Next = static_cast<long long>(Value()) + Steps;
  SetValue(static_cast<int>(std::clamp<long long>(Next, FMinValue, FMaxValue)));
}

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const {
  return StepUpEnabled | StepDownEnabled;
}

bool TSpinEdit::TakesCharacter(QChar Character) const {
  return (Character >= u'0' && Character <= u'9') || Character == u'+' || Character == u'-' ||
         QLocale().decimalPoint() == QString(Character);
}

void TSpinEdit::Refuse(QKeyEvent* Event) {
  Event->accept();
  QApplication::beep();
  emit KeyRefused();
}

void TSpinEdit::keyPressEvent(QKeyEvent* Event) {
  if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) {
    Refuse(Event);
    return;
  }
  // Control keys (Backspace, the clipboard shortcuts) carry no printable
  // text and pass; a printable character must be one a number can hold.
  const QString Typed = Event->text();
  const bool Printable = !Typed.isEmpty() && Typed.front().isPrint() &&
                         !(Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
  if (Printable && !std::all_of(Typed.begin(), Typed.end(),
                                [this](QChar Character) { return TakesCharacter(Character); })) {
    Refuse(Event);
    return;
  }
  QAbstractSpinBox::keyPressEvent(Event);
}

void TSpinEdit::focusOutEvent(QFocusEvent* Event) {
  // Only the focus moving to another control corrects the number: the
  // window losing activation (another program, a message box) or a popup
  // opening leaves the text as it was typed.
  const bool ToAnotherControl =
      Event->reason() != Qt::ActiveWindowFocusReason && Event->reason() != Qt::PopupFocusReason;
  int Number = 0;
  if (ToAnotherControl && TryStrToInt(Text().toStdString(), Number) && (Number < FMinValue || Number > FMaxValue)) {
    SetValue(Number);
  }
  QAbstractSpinBox::focusOutEvent(Event);
}
