#pragma once
// What the window asks a user about its calendars: a file to add, an
// address to add with its password, and the password of an address whose
// password the keyring does not keep. They are replaceable as a whole so
// that tests answer them instead of a user, as the message boxes are.
// Texts are UTF-8.

#include <functional>
#include <optional>
#include <string>

#include "calendar/ui/address_dialog.h"

class QWidget;

struct TCalendarQuestions {
  // A calendar file chosen in a file dialog; nothing when cancelled.
  std::function<std::optional<std::string>(QWidget* Parent)> ChooseFile;
  // An address and its password (TAddressDialog); nothing when cancelled.
  std::function<std::optional<TAddressAnswer>(QWidget* Parent)> AskAddress;
  // The password of Address, typed in a box captioned "Dayloom" that
  // names the address; nothing when cancelled.
  std::function<std::optional<std::string>(QWidget* Parent, const std::string& Address)> AskPassword;
};

// Qt's file dialog for iCalendar files (or any file), TAddressDialog, and
// an input box with a password field.
TCalendarQuestions StandardCalendarQuestions();
