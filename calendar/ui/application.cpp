#include "calendar/ui/application.h"

#include <QApplication>
#include <string>
#include <vector>

#include "calendar/engine/names.h"
#include "calendar/ui/Unit1.h"
#include "calendar/ui/desktop_services.h"
#include "calendar/ui/message_boxes.h"
#include "calendar/ui/pictures.h"
#include "calendar/ui/single_instance.h"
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

  // What QApplication left of the arguments: the calendars to show, in
  // the user's window when one is open already.
  const std::vector<std::string> Calendars(argv + 1, argv + argc);
  if (HandToRunningWindow(Calendars)) return 0;

  TForm1 Form1;
  Form1.Logic().OpenCalendars(Calendars);
  const TInstanceServer Instance([&Form1](const std::vector<std::string>& More) {
    Form1.Logic().OpenCalendars(More);
    Form1.showNormal();
    Form1.raise();
    Form1.activateWindow();
  });
  if (BeforeShow) BeforeShow(Form1);
  Form1.show();
  return QApplication::exec();
}
