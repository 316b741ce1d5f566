/*
 * Puts three questions to the user in modal dialogs and turns each answer into a std::optional,
 * with nullopt for a cancel. StandardCalendarQuestions only bundles the three functions; no dialog
 * exists until one of them is called, and nothing is kept between calls.
 */
#include "calendar/ui/calendar_questions.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>

#include "calendar/form/error_box.h"
#include "calendar/ui/window_look.h"
#include "platform/address_scheme.h"

namespace {

std::optional<std::string> ChooseCalendarFile(QWidget* Parent) {
  const QString Path = QFileDialog::getOpenFileName(Parent, QStringLiteral("Add a calendar file"), QString(),
                                                    QStringLiteral("iCalendar files (*.ics);;All files (*)"));
  // Qt gives an empty path when the file dialog is cancelled.
  if (Path.isEmpty()) return std::nullopt;
  return Path.toUtf8().toStdString();
}

std::optional<TAddressAnswer> AskCalendarAddress(QWidget* Parent) {
  TAddressDialog Dialog(Parent);
  if (Dialog.exec() != QDialog::Accepted) return std::nullopt;
  return Dialog.Answer();
}

std::optional<std::string> AskAddressPassword(QWidget* Parent, const std::string& Address) {
  QInputDialog Box(Parent);
  UseWindowLook(Box);
  Box.setObjectName(QStringLiteral("PasswordBox"));
  Box.setWindowTitle(QString::fromLatin1(ApplicationTitle));
  // Whatever the caller gives, no password is shown.
  Box.setLabelText(
      QStringLiteral("The password of the calendar\n%1:").arg(QString::fromUtf8(WithoutPassword(Address))));
  Box.setTextEchoMode(QLineEdit::Password);
  // An empty password confirmed with OK comes back as an empty string, which the caller can tell
  // from the nullopt of a cancel.
  if (Box.exec() != QDialog::Accepted) return std::nullopt;
  return Box.textValue().toUtf8().toStdString();
}

}  // namespace

TCalendarQuestions StandardCalendarQuestions() {
  return {ChooseCalendarFile, AskCalendarAddress, AskAddressPassword};
}
