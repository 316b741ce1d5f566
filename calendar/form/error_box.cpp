/*
 * Turns what a handler throws into a reported message, and finishes such a message for display.
 */
#include "calendar/form/error_box.h"

#include <exception>

#include "platform/visible_text.h"

void RunGuarded(const std::function<void()>& Handler, const ErrorReporter& Report) {
  try {
    Handler();
  } catch (const std::exception& Error) {
    Report(Error.what());
  } catch (...) {
    Report("Unknown error");
  }
}

std::string ErrorBoxText(const std::string& Written) {
  const std::string Message = VisibleText(Written);
  // Unsigned, so that a last byte of a non-ASCII character sorts after the full stop.
  if (!Message.empty() && static_cast<unsigned char>(Message.back()) > '.') return Message + ".";
  return Message;
}
