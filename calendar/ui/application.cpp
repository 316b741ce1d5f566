#include "calendar/ui/application.h"

#include <QApplication>
#include <string>
#include <vector>

#include "calendar/engine/names.h"
#include "calendar/ui/Unit1.h"
#include "calendar/ui/desktop_services.h"
#include "calendar/ui/message_boxes.h"
#include "calendar/ui/pictures.h"
#include "platform/regional_names.h"

void UseDesignedStyle() { QApplication::setStyle(QStringLiteral("Windows")); }

int RunDayloom(int& argc, char** argv, const std::function<void(TForm1&)>& BeforeShow) {
  QApplication Application(argc, argv);
  UseDesignedStyle();
  // The name, not the display name: Qt would append a display name to
  // every window's caption.
  QApplication::setApplicationName(QString::fromLatin1(ApplicationTitle));
  QApplication::setDesktopFileName(QStringLiteral("dayloom"));
  QApplication::setWindowIcon(ProgramIcon());

  SetRegionalNames(ReadSystemRegionalNames());
  InstallDesktopServices();

  TForm1 Form1;
  // What QApplication left of the arguments: the calendars to show.
  Form1.Logic().OpenCalendars(std::vector<std::string>(argv + 1, argv + argc));
  if (BeforeShow) BeforeShow(Form1);
  Form1.show();
  return QApplication::exec();
}
