#pragma once
// The command line of dayloom-cli: GNU-style long options, "--name=value"
// or "--name value", read into the choices one calendar is made from.

#include <optional>
#include <string>
#include <vector>

#include "calendar/engine/calendar_options.h"
#include "platform/errors.h"

// --paper: Letter, A4, or the paper of the locale.
enum class PaperChoice { Letter, A4, Auto };

// What the command line asks for. An option that was not given stays
// empty, so that its default (the clock, the stored settings, the
// document folder) is taken only when it is needed.
struct CliOptions {
  std::optional<int> Month;                 // 1 to 12
  std::optional<int> Year;                  // 1900 to 2100
  std::optional<int> WeekStart;             // 0 = Monday, 1 = Sunday
  bool ColorWeekends = false;               // --weekends, or implied by --color
  std::optional<std::string> WeekendColor;  // six upper-case hexadecimal digits
  std::optional<bool> Localized;            // --localized / --english
  bool MakePDF = false;
  std::optional<std::string> OutputFolder;  // as given, never empty
  std::optional<int> Dpi;                   // MinimumDpi to MaximumDpi
  bool Open = false;
  PaperChoice Paper = PaperChoice::Letter;
  bool WeekNumbers = false;
  WeekdaySet WeekendDays = SaturdayAndSunday;  // --weekend, which also colours them
  int Months = 1;                              // 1 to 12
  std::vector<std::string> EventSources;       // --events, in the order given
  bool SavedCalendars = false;                 // --saved-calendars: the window's ticked calendars too
  std::optional<std::string> TimeZone;         // --timezone, as given, never empty
  bool Agenda = false;                         // print the occurrences instead of writing a calendar

  friend bool operator==(const CliOptions&, const CliOptions&) = default;
};

// The pixel densities --dpi takes: those screens have. The weekend tiles
// are made with as many pixels as the density asks for, so the bound is
// what keeps a page's size and memory in check (about 81 MB for a page
// with coloured weekends at 1200).
inline constexpr int MinimumDpi = 24;
inline constexpr int MaximumDpi = 1200;

enum class CliAction { MakeCalendar, ShowHelp, ShowVersion };

struct CommandLine {
  CliAction Action = CliAction::MakeCalendar;
  CliOptions Options;
};

// A command line the tool cannot follow. The message names the option and
// what it accepts; the caller adds the pointer to --help.
class EUsageError : public Exception {
 public:
  using Exception::Exception;
};

// Reads Arguments (without the program name). --help (or -h) and --version
// end the reading where they stand. When an option is given twice the last one
// counts (--events adds a source each time), and --english and --localized
// undo each other. Whether --timezone names a zone is checked when the
// calendar is made, by the events reader. Raises
// EUsageError for an unknown option or argument, a missing or malformed
// value, a value out of range, or a value given to an option that takes
// none.
CommandLine ParseCommandLine(const std::vector<std::string>& Arguments);

// The text --help prints.
std::string UsageText();

// The text --version prints: "dayloom-cli (Dayloom) 3.1".
std::string VersionText();
