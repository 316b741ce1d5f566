#pragma once
// The window's two message boxes. They are replaceable as a pair so that
// tests answer them instead of a user.

#include <functional>
#include <string>

#include "calendar/form/error_box.h"  // ApplicationTitle

struct TMessageBoxes {
  // An information box with OK (the default) and Cancel (Esc); true when
  // the user pressed OK. Text may break its lines with single CRs.
  std::function<bool(const std::string& Caption, const std::string& Text)> InformationOkCancel;
  // An error box: the stop icon and one OK.
  std::function<void(const std::string& Caption, const std::string& Text)> Error;
};

// Qt's message boxes, centred on the screen.
TMessageBoxes StandardMessageBoxes();
