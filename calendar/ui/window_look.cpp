/*
 * Gives a widget the window font and fills its background with its own palette's button colour.
 */
#include "calendar/ui/window_look.h"

#include <QPalette>
#include <QWidget>

#include "calendar/ui/window_font.h"

void UseWindowLook(QWidget& Window) {
  Window.setFont(WindowFont());
  QPalette Colors = Window.palette();
  Colors.setColor(QPalette::Window, Colors.color(QPalette::Button));
  Window.setPalette(Colors);
  Window.setAutoFillBackground(true);
}
