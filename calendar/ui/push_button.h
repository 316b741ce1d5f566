#pragma once
// A push button as the window's platform has them: Enter and Return click
// the button that has the focus, as Space does. No button of the window is
// its default button, so Enter on any other control clicks nothing.

#include <QPushButton>

class TPushButton : public QPushButton {
  Q_OBJECT

 public:
  TPushButton(const QString& Caption, QWidget* Parent);

 protected:
  void keyPressEvent(QKeyEvent* Event) override;
};
