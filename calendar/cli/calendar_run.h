#pragma once
// One run of dayloom-cli: the options, with the clock and the stored
// settings filling in what they leave open, made into one calendar file
// by the same path the window takes.

#include <string>

#include "calendar/cli/command_line.h"
#include "calendar/engine/calendar_options.h"
#include "calendar/engine/calendar_request.h"
#include "platform/warning_sink.h"

// The request Options make. Month and year default to today's (the year
// clamped into 1900 to 2100); the week start and the names, when no option
// sets them, are read from the stored settings as the window reads them:
// a stored WeekStart of 0 means Monday, anything else Sunday; a stored
// Localized of 1 means regional names. The settings are only read: nothing
// is created or changed. A settings file that cannot be read whole, or is
// no registry file, gives one warning to Warn and the defaults for what
// could not be read. Raises EUsageError, before the settings are read, when
// --months would run past December 2100, and ERegistryException when a
// stored value has a type other than text.
CalendarRequest RequestFromOptions(const CliOptions& Options, const TWarningSink& Warn = {});

// The engine's options the command line asks for. --paper auto takes the
// locale's paper (platform/locale_paper.h), A4 or Letter, whichever it is
// near; Letter when it is neither or the locale says none.
CalendarOptions CalendarOptionsFrom(const CliOptions& Options);

// The folder the calendar FileName is written into, with its trailing
// separator ("/", on Windows "\\"):
// --output made absolute and created with its parents when missing,
// otherwise the window's document folder. Raises EFCreateError with the
// path of FileName in that folder when the folder cannot be made.
std::string OutputFolderFor(const CliOptions& Options, const std::string& FileName);

// Makes the calendar Options ask for and returns its full path. --dpi puts
// in place the screen resolution the PDF tiles are sized by. The events of
// --events are all read before anything is written. Raises what reading
// the settings and the events and writing the file raise. (Opening the
// file, for --open, is the caller's: the path is printed first.)
std::string MakeCalendarFromOptions(const CliOptions& Options, const TWarningSink& Warn = {});

// --agenda: the lines of the occurrences the calendar Options ask for
// would show (event_run.h), instead of the calendar. Raises as
// MakeCalendarFromOptions does, writing nothing.
std::string AgendaFromOptions(const CliOptions& Options, const TWarningSink& Warn = {});
