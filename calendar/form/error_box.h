#pragma once
// The one wrapper every event handler of the window runs in, so that no
// exception ever reaches the toolkit's event loop: an error ends the
// handler, its message goes to the error box, and the window stays usable.

#include <functional>
#include <string>

// The caption of the error box, and the program's name on the desktop.
inline constexpr char ApplicationTitle[] = "Dayloom";

using ErrorReporter = std::function<void(const std::string& Message)>;

// Runs Handler; the message of an error it raises goes to Report.
void RunGuarded(const std::function<void()>& Handler, const ErrorReporter& Report);

// The text the error box shows for an error's message, its control
// characters made visible (VisibleText): a full stop is
// added when the last character sorts after "." in code order, so
// "Cannot create file /a/b" gets one and "... for 'WeekStart'" does not.
std::string ErrorBoxText(const std::string& Message);
