#pragma once
// The window's two message boxes. They are replaceable as a pair so that
// tests answer them instead of a user.

#include <functional>
#include <string>

// The caption of the error box, and the program's name on the desktop.
inline constexpr char ApplicationTitle[] = "Dayloom";

struct TMessageBoxes {
  // An information box with OK (the default) and Cancel (Esc); true when
  // the user pressed OK. Text may break its lines with single CRs.
  std::function<bool(const std::string& Caption, const std::string& Text)> InformationOkCancel;
  // An error box: the stop icon and one OK.
  std::function<void(const std::string& Caption, const std::string& Text)> Error;
};

// Qt's message boxes, centred on the screen.
TMessageBoxes StandardMessageBoxes();

// The text the error box shows for an error's message: a full stop is
// added when the last character sorts after "." in code order, so
// "Cannot create file /a/b" gets one and "... for 'WeekStart'" does not.
std::string ErrorBoxText(const std::string& Message);
