// dayloom-cli: the window's calendars from the command line. It needs no
// display and no toolkit: the names come from the C library's locale
// data, and the title is measured on the window font's file.

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "calendar/cli/calendar_run.h"
#include "calendar/cli/command_line.h"
#include "calendar/cli/fixed_clock.h"
#include "platform/program_arguments.h"
#include "platform/shell.h"
#include "platform/standard_streams.h"
#include "platform/visible_text.h"

namespace {

constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

// Messages carry file names, addresses and titles from outside: none may
// act on the terminal.
void Warn(const std::string& Warning) { std::cerr << "dayloom-cli: warning: " << VisibleText(Warning) << '\n'; }

int ReportUsageError(const EUsageError& Error) {
  std::cerr << "dayloom-cli: " << VisibleText(Error.what()) << "\nTry 'dayloom-cli --help' for more information.\n";
  return ExitUsage;
}

int MakeCalendar(const CliOptions& Options) {
  UseFixedTimeFromEnvironment();
  // A calendar on standard input is read as it is, and the agenda written
  // as it is, on Windows too.
  ReadStandardInputAsBytes();
  try {
    if (Options.Agenda) {
      WriteStandardOutputAsBytes();
      std::cout << AgendaFromOptions(Options, Warn) << std::flush;
      return 0;
    }
    const std::string Path = MakeCalendarFromOptions(Options, Warn);
    // The path goes out first: it is where the calendar is, whether or not
    // a viewer can show it.
    std::cout << Path << std::endl;
    if (Options.Open) OpenDocument(Path);
    return 0;
  } catch (const EUsageError& Error) {  // --months and --timezone, which are checked only here
    return ReportUsageError(Error);
  } catch (const std::exception& Error) {
    std::cerr << "dayloom-cli: " << VisibleText(Error.what()) << '\n';
    return ExitFailure;
  }
}

}  // namespace

int main(int argc, char** argv) {
  CommandLine Line;
  try {
    Line = ParseCommandLine(ProgramArguments(argc, argv));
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
