#pragma once
// The look of the window and of the boxes it opens: the window font, and
// the button face as the background, as the window was designed.

class QWidget;

void UseWindowLook(QWidget& Window);
