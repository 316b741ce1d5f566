/*
 * Calls Handler once; Report runs only after a throw, with what() or a fixed text.
 */
#include "calendar/ui/handler_guard.h"

#include <exception>

void RunGuarded(const std::function<void()>& Handler, const ErrorReporter& Report) {
  try {
    Handler();
  } catch (const std::exception& Error) {
    Report(Error.what());
  } catch (...) {
    Report("Unknown error");
  }
}
