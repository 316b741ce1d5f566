#pragma once
// The one wrapper every event handler of the window runs in, so that no
// exception ever reaches Qt's event loop: an error ends the handler and its
// message goes to the error box, and the window stays usable.

#include <functional>
#include <string>

using ErrorReporter = std::function<void(const std::string& Message)>;

void RunGuarded(const std::function<void()>& Handler, const ErrorReporter& Report);
