#include "calendar/ui/message_boxes.h"

#include <QMessageBox>
#include <QString>

namespace {

// The texts are 8-bit text of the current locale; a lone CR breaks a line
// where the window's messages were designed to, and Qt wants LF for that.
QString ShownText(const std::string& Text) {
  QString Shown = QString::fromLocal8Bit(Text);
  Shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  Shown.replace(u'\r', u'\n');
  return Shown;
}

bool ShowInformationOkCancel(const std::string& Caption, const std::string& Text) {
  QMessageBox Box(QMessageBox::Information, ShownText(Caption), ShownText(Text),
                  QMessageBox::Ok | QMessageBox::Cancel);
  Box.setDefaultButton(QMessageBox::Ok);
  Box.setEscapeButton(QMessageBox::Cancel);
  return Box.exec() == QMessageBox::Ok;
}

void ShowError(const std::string& Caption, const std::string& Text) {
  QMessageBox Box(QMessageBox::Critical, ShownText(Caption), ShownText(Text), QMessageBox::Ok);
  Box.exec();
}

}  // namespace

TMessageBoxes StandardMessageBoxes() { return {ShowInformationOkCancel, ShowError}; }
