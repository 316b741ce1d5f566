#include "calendar/ui/spin_edit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <algorithm>
#include <optional>
#include <string>

TSpinEdit::TSpinEdit(QWidget* Parent) : QAbstractSpinBox(Parent) {}

void TSpinEdit::SetRules(const TSpinEditRules& Rules) {
  FRules = Rules;
  FRules.MaxValue = std::max(Rules.MinValue, Rules.MaxValue);
  lineEdit()->setMaxLength(Rules.MaxLength);
}

QString TSpinEdit::Text() const { return lineEdit()->text(); }

void TSpinEdit::SetText(const QString& AText) { lineEdit()->setText(AText); }

int TSpinEdit::Value() const { return FRules.Value(Text().toStdString()); }

void TSpinEdit::SetValue(int AValue) { SetText(QString::fromStdString(FRules.TextOf(AValue))); }

void TSpinEdit::stepBy(int Steps) { SetText(QString::fromStdString(FRules.Stepped(Text().toStdString(), Steps))); }

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const {
  return StepUpEnabled | StepDownEnabled;
}

void TSpinEdit::keyPressEvent(QKeyEvent* Event) {
  // Return and Enter are refused whatever modifier goes with them; other
  // keys with Ctrl or Alt are shortcuts (the clipboard's among them) and
  // pass, as keys without text (the arrows) do.
  bool Refused = Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter;
  if (!Refused && !(Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    const char32_t Separator = QLocale().decimalPoint().toUcs4().value(0);
    for (const char32_t Character : Event->text().toUcs4()) {
      Refused = Refused || TypedCharacter(Character, Separator) == TTypedKey::Refuse;
    }
  }
  if (Refused) {
    Event->accept();
    QApplication::beep();
    emit KeyRefused();
    return;
  }
  QAbstractSpinBox::keyPressEvent(Event);
}

void TSpinEdit::focusOutEvent(QFocusEvent* Event) {
  // The window losing activation (another program, a message box) or a
  // popup opening is no move to another control.
  const bool ToAnotherControl =
      Event->reason() != Qt::ActiveWindowFocusReason && Event->reason() != Qt::PopupFocusReason;
  const std::optional<std::string> Corrected = FRules.TextOnLeaving(Text().toStdString(), ToAnotherControl);
  if (Corrected) SetText(QString::fromStdString(*Corrected));
  QAbstractSpinBox::focusOutEvent(Event);
}
