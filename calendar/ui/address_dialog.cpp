/*
 * Asks for a calendar's address and password in a small form of fixed size. The address field's
 * text decides whether OK can be pressed, the button box closes the dialog, and the caller then
 * collects the fields through Answer.
 */
#include "calendar/ui/address_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include "calendar/ui/window_look.h"

TAddressDialog::TAddressDialog(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("AddressDialog"));
  setWindowTitle(QStringLiteral("Add a calendar address"));
  UseWindowLook(*this);

  AddressField = new QLineEdit(this);
  AddressField->setObjectName(QStringLiteral("AddressField"));
  AddressField->setPlaceholderText(QStringLiteral("https://example.org/calendar.ics"));
  AddressField->setMinimumWidth(300);
  PasswordField = new QLineEdit(this);
  PasswordField->setObjectName(QStringLiteral("PasswordField"));
  PasswordField->setEchoMode(QLineEdit::Password);
  PasswordField->setPlaceholderText(QStringLiteral("none"));
  Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  QPushButton* Ok = Buttons->button(QDialogButtonBox::Ok);
  // textChanged does not fire for the initially empty field, so the starting state is set by hand.
  Ok->setEnabled(false);

  auto* Layout = new QFormLayout(this);
  Layout->addRow(QStringLiteral("Address:"), AddressField);
  Layout->addRow(QStringLiteral("Password:"), PasswordField);
  Layout->addRow(Buttons);
  // Taken after the rows are added, since the hint depends on them.
  setFixedSize(sizeHint());

  // An address of blanks alone leaves OK disabled.
  connect(AddressField, &QLineEdit::textChanged, Ok,
          [Ok](const QString& Text) { Ok->setEnabled(!Text.trimmed().isEmpty()); });
  connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

TAddressAnswer TAddressDialog::Answer() const {
  // The password is not trimmed, as blanks may belong to it.
  return {AddressField->text().trimmed().toUtf8().toStdString(), PasswordField->text().toUtf8().toStdString()};
}
