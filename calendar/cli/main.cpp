// dayloom-cli: the window's calendars from the command line.

#include <QGuiApplication>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "calendar/cli/calendar_run.h"
#include "calendar/cli/command_line.h"
#include "calendar/cli/fixed_clock.h"
#include "calendar/engine/names.h"
#include "calendar/ui/regional_names.h"

namespace {

constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

int ReportUsageError(const EUsageError& Error) {
  std::cerr << "dayloom-cli: " << Error.what() << "\nTry 'dayloom-cli --help' for more information.\n";
  return ExitUsage;
}

// Qt's notes about the desktop session (such as a missing XDG_RUNTIME_DIR)
// concern no one who only asked for a calendar; its errors are still told.
void QuietQtNotes(QtMsgType Type, const QMessageLogContext&, const QString& Message) {
  if (Type == QtCriticalMsg || Type == QtFatalMsg) std::cerr << "dayloom-cli: " << Message.toStdString() << '\n';
}

// Qt is there only to measure the PDF's title in the window's font, which
// the offscreen platform does without a display.
int MakeCalendar(const CliOptions& Options) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(QuietQtNotes);
  // Qt sees no option of ours: it would take some (-display, -platform) as its own.
  static char ProgramName[] = "dayloom-cli";
  int QtArgc = 1;
  char* QtArgv[] = {ProgramName, nullptr};
  QGuiApplication Application(QtArgc, QtArgv);
  UseFixedTimeFromEnvironment();
  SetRegionalNames(ReadSystemRegionalNames());
  try {
    std::cout << MakeCalendarFromOptions(Options) << '\n';
    return 0;
  } catch (const EUsageError& Error) {  // --months, which fits or not only once the month is known
    return ReportUsageError(Error);
  } catch (const std::exception& Error) {
    std::cerr << "dayloom-cli: " << Error.what() << '\n';
    return ExitFailure;
  }
}

}  // namespace

int main(int argc, char** argv) {
  CommandLine Line;
  try {
    Line = ParseCommandLine(argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>());
  } catch (const EUsageError& Error) {
    return ReportUsageError(Error);
  }
  switch (Line.Action) {
    case CliAction::ShowHelp:
      std::cout << UsageText();
      return 0;
    case CliAction::ShowVersion:
      std::cout << VersionText() << '\n';
      return 0;
    case CliAction::MakeCalendar:
      break;
  }
  return MakeCalendar(Line.Options);
}
