/*
 * Turns whatever a handler throws into a message for the reporter, and finishes such a message's
 * punctuation for display.
 */
#include "calendar/form/error_box.h"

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

std::string ErrorBoxText(const std::string& Message) {
  // The cast keeps bytes above 127 positive, so they too get the full stop.
  if (!Message.empty() && static_cast<unsigned char>(Message.back()) > '.') return Message + ".";
  return Message;
}
