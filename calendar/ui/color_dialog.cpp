/*
 * Packs colours into RGB integers and back, and runs a replaceable chooser that starts from the
 * stored colour.
 */
#include "calendar/ui/color_dialog.h"

#include <QApplication>
#include <QColorDialog>
#include <utility>

namespace {

std::optional<int> ChooseWithQtDialog(int Initial) {
  const QColor Chosen = QColorDialog::getColor(ColorFromRgbValue(Initial), QApplication::activeWindow());
  // Qt returns an invalid colour when the user cancels.
  if (!Chosen.isValid()) return std::nullopt;
  return RgbValueFromColor(Chosen);
}

}  // namespace

QColor ColorFromRgbValue(int Value) {
  // 0x0000FF gives pure red and 0xFF0000 pure blue; bits above 23 are ignored.
  return QColor(Value & 0xFF, (Value >> 8) & 0xFF, (Value >> 16) & 0xFF);
}

int RgbValueFromColor(const QColor& Color) {
  return Color.red() | (Color.green() << 8) | (Color.blue() << 16);
}

TColorDialog::TColorDialog(QObject* Parent) : QObject(Parent), FChooser(ChooseWithQtDialog) {}

bool TColorDialog::Execute() {
  const std::optional<int> Chosen = FChooser(FColor);
  // A cancel leaves FColor unchanged.
  if (!Chosen) return false;
  FColor = *Chosen;
  return true;
}

void TColorDialog::SetChooser(ColorChooser Chooser) {
  FChooser = Chooser ? std::move(Chooser) : ColorChooser(ChooseWithQtDialog);
}
