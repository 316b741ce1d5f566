/*
 * Turns Return and Enter into click() and leaves other keys to QPushButton.
 */
#include "calendar/ui/push_button.h"

#include <QKeyEvent>

TPushButton::TPushButton(const QString& Caption, QWidget* Parent) : QPushButton(Caption, Parent) {
  // With this off, the base class ignores a repeated Return, so holding the key clicks once.
  setAutoDefault(false);
  setDefault(false);
}

void TPushButton::keyPressEvent(QKeyEvent* Event) {
  if ((Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) && !Event->isAutoRepeat()) {
    Event->accept();
    click();
    return;
  }
  QPushButton::keyPressEvent(Event);
}
