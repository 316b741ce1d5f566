#pragma once
// The box "Add address..." opens: a calendar's address and, in a field
// that shows no letters, its password. Texts are UTF-8.

#include <QDialog>
#include <string>

class QDialogButtonBox;
class QLineEdit;

struct TAddressAnswer {
  std::string Address;
  std::string Password;  // empty for an address that needs none
};

class TAddressDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TAddressDialog(QWidget* Parent = nullptr);

  QLineEdit* AddressField = nullptr;
  QLineEdit* PasswordField = nullptr;
  // OK, taken only once an address is typed, and Cancel.
  QDialogButtonBox* Buttons = nullptr;

  TAddressAnswer Answer() const;
};
