/*
 * Turns parsed command-line options into a written calendar or an agenda text. Both paths first
 * settle the month, year and open choices, then gather the events with that request. The calendar
 * path goes on to the output folder, the names and the look, and hands them all to the file
 * writer.
 */
#include "calendar/cli/calendar_run.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "calendar/cli/event_run.h"
#include "calendar/engine/RGB2HTML.h"
#include "calendar/engine/calendar_file.h"
#include "calendar/settings/reg.h"
#include "platform/clock.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/locale_paper.h"
#include "platform/regional_names.h"
#include "platform/screen.h"
#include "platform/system_folders.h"
#include "platform/window_font.h"

CalendarRequest RequestFromOptions(const CliOptions& Options, const TWarningSink& Warn) {
  const LocalDateTime Today = Now();
  CalendarRequest Request;
  // Months count from 0 here, so the check below refuses November 2100 with three months: 0 * 12 +
  // 10 + 3 - 1 = 12, past December's 11.
  Request.Month = Options.Month.value_or(Today.Month) - 1;
  Request.Year = Options.Year.value_or(std::clamp(Today.Year, 1900, 2100));
  // Checked before the settings are read: a wrong command line touches nothing.
  if ((Request.Year - 2100) * 12 + Request.Month + Options.Months - 1 > 11)
    throw EUsageError("invalid value '" + std::to_string(Options.Months) +
                      "' for --months: the months would run past December 2100");
  Request.ColorWeekends = Options.ColorWeekends;
  Request.MakePDF = Options.MakePDF;
  Request.WeekStart = Options.WeekStart.value_or(1);
  Request.LocalizedNames = Options.Localized.value_or(false);
  if (Options.WeekStart && Options.Localized) return Request;

  // The settings are read only when an option leaves a choice open, in the
  // window's order.
  const TStoredSettings Stored;
  if (!Stored.Problem().empty() && Warn) Warn(Stored.Problem() + "; choices that cannot be read take their defaults");
  // Only a stored 0 selects 0, and other numbers count as 1; Localized is the stricter one, where
  // only a stored 1 turns it on.
  if (!Options.WeekStart) Request.WeekStart = Stored.ReadInteger(SettingsKey, "WeekStart", 1) == 0 ? 0 : 1;
  if (!Options.Localized) Request.LocalizedNames = Stored.ReadInteger(SettingsKey, "Localized", 0) == 1;
  return Request;
}

CalendarOptions CalendarOptionsFrom(const CliOptions& Options) {
  CalendarOptions Result;
  Result.Paper = Options.Paper == PaperChoice::A4 ? A4Landscape : LetterLandscape;
  // Auto keeps the Letter page set above when the locale names no paper size.
  if (Options.Paper == PaperChoice::Auto) {
    if (const std::optional<PaperMillimetres> Size = LocalePaperSize())
      Result.Paper = PaperFromMillimetres(Size->Width, Size->Height);
  }
  Result.WeekNumbers = Options.WeekNumbers;
  Result.WeekendDays = Options.WeekendDays;
  Result.Months = Options.Months;
  return Result;
}

std::string OutputFolderFor(const CliOptions& Options, const std::string& FileName) {
  if (!Options.OutputFolder) return DocumentFolder(FileName);
  namespace fs = std::filesystem;
  std::string Folder = ProgramPath(fs::absolute(FileSystemPath(*Options.OutputFolder)).lexically_normal());
  const auto Separator = static_cast<char>(fs::path::preferred_separator);  // "\\" on Windows
  // The file name is appended directly to the folder, so the path must end with a separator.
  if (Folder.back() != Separator) Folder += Separator;
  std::error_code Error;
  fs::create_directories(FileSystemPath(Folder), Error);
  // An existing folder is no error for create_directories; the second test makes sure that the
  // path really is a folder.
  if (Error || !fs::is_directory(FileSystemPath(Folder))) throw EFCreateError(Folder + FileName);
  return Folder;
}

std::string MakeCalendarFromOptions(const CliOptions& Options, const TWarningSink& Warn) {
  const CalendarRequest Request = RequestFromOptions(Options, Warn);
  CalendarOptions Calendar = CalendarOptionsFrom(Options);
  // Events come before the output folder, so an exception while gathering them leaves no new
  // folder behind.
  Calendar.Events = EventsFromOptions(Options, Request, Warn);
  if (Options.Dpi) {
    const int Dpi = *Options.Dpi;
    // Dpi is captured by value because the source can be called after this block has ended.
    SetScreenResolutionSource([Dpi] { return ScreenResolution{Dpi, Dpi}; });
  }
  const std::string Folder = OutputFolderFor(Options, CalendarFileName(Request));

  // The regional names are read only for a calendar that shows them.
  const RegionalNames Regional = Request.LocalizedNames ? ReadSystemRegionalNames() : RegionalNames{};
  TBitmap Tile = MakeWeekendTile();
  // The look holds only a pointer to Tile, which must therefore live until the writer returns.
  const CalendarLook Look{Options.WeekendColor.value_or(DefaultWeekendColor), TextWidthInWindowFont, &Tile, nullptr,
                          Warn};
  return WriteCalendarFile(Request, FillCalendarNames(Request.LocalizedNames, Regional), Look, Folder, Calendar);
}

// Makes no folder or file, yet the request still applies the December 2100 limit and may read the
// settings.
std::string AgendaFromOptions(const CliOptions& Options, const TWarningSink& Warn) {
  return AgendaOf(EventsFromOptions(Options, RequestFromOptions(Options, Warn), Warn));
}
