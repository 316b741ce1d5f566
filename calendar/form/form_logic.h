#pragma once
// The main window's behaviour, Form1's handlers and module-level state,
// without any window toolkit. A window builds its controls, implements
// TFormView over them and hands each event to the handler bound to it
// through Run, which keeps every error inside the handler:
//
//   created                        FormCreate() (once, after the controls exist)
//   became active                  Activated() (runs FormActivate the first time)
//   Combo1 changed by the user     Run(&TFormLogic::Combo1Change)
//   CheckBox2 changed state        Run(&TFormLogic::CheckBox2Click)
//   Button1 clicked                Run(&TFormLogic::Button1Click)
//   Button3 clicked                Run(&TFormLogic::Button3Click)
//   Button5 clicked                Run(&TFormLogic::Button5Click)
//   Button6 clicked                Run(&TFormLogic::Button6Click)
//   Image1 clicked                 Run(&TFormLogic::Image1Click)
//   StatusBar1 clicked             Run(&TFormLogic::StatusBar1Click)
//
// It is also the owner component of what a handler creates (the PDF
// writer), which is freed no later than the window.
//
// The calendars of a run (calendar_sources.h) come from the window too:
//
//   started with sources           OpenCalendars(the program's arguments)
//   something dropped on it        DropCalendars(the dropped paths and URLs)
//
// and from the window's list of calendars, which the settings keep
// (calendar/settings/calendar_list.h) and the "Calendars" dialog edits:
//
//   a file added in the dialog     Run(AddCalendarFile(path))
//   an address added               Run(AddCalendarAddress(address, password))
//   a row ticked or unticked       Run(SetCalendarShown(row, ticked))
//   a row removed                  Run(RemoveCalendar(row))

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "calendar/engine/calendar_request.h"
#include "calendar/engine/names.h"
#include "calendar/events/event_sources.h"
#include "calendar/form/form_view.h"
#include "calendar/settings/calendar_list.h"
#include "platform/component.h"
#include "platform/keyring.h"

// The first status-bar panel's text.
inline constexpr char MakerNotice[] = "A program by Norvane";

// The events reader a window's calendars are read with: the program's
// IsKnownTimeZone and ReadEvents (calendar/events/event_sources.h). The
// form logic is also built where there is no reader (the layers without a
// window toolkit), so the window hands its reader over.
struct TEventReader {
  bool (*IsKnownTimeZone)(const std::string& Name) = nullptr;
  TEventList (*ReadEvents)(const TEventQuery& Query, const TWarningSink& Warn) = nullptr;
};

class TFormLogic : public TComponent {
 public:
  // A window that adds calendars hands over Reader, and the keyring their
  // addresses' passwords are kept in (SystemKeyring()).
  explicit TFormLogic(TFormView& View, TEventReader Reader = {}, TKeyring Keyring = NoKeyring());

  // Set when the window is made (FormCreate).
  const std::string& ProgramVersion() const { return FProgramVersion; }
  const std::string& MakerSiteAddress() const { return FMakerSiteAddress; }
  // Six hexadecimal digits, the HTML calendar's weekend background.
  const std::string& WeekendColor() const { return FWeekendColor; }
  // The colour the chooser opens on: the last one confirmed, black at first.
  int ChooserColor() const { return FChooserColor; }

  // The name tables of the last calendar, refilled at the start of each.
  const DayNameTable& DayNames() const { return FNames.Days; }
  const MonthNameTable& MonthNames() const { return FNames.Months; }
  // Their code page: the regional names' when they are localized.
  int NamesCodePage() const { return FNames.CodePage; }

  // The request as the controls stand now.
  CalendarRequest Request() const;
  // The day shown in grid cell Cell for the controls' month, year and week start.
  std::string GetDate(int Cell) const;
  void ShraniImenaDnevov();
  void ShraniImenaMesecev();

  // The handlers. An event runs them through Run; called straight, their
  // errors reach the caller.
  void FormCreate();
  void FormActivate();
  void Combo1Change();
  void CheckBox2Click();
  void Button1Click();
  void Button3Click();
  void Button5Click();
  // Opens the "Calendars" dialog (TFormView::ShowCalendarsDialog).
  void Button6Click();
  void Image1Click();
  void StatusBar1Click();

  using THandler = void (TFormLogic::*)();
  // Runs Handler inside the error wrapper: an error ends it and shows the
  // error box, captioned "Dayloom", with ErrorBoxText of its message.
  void Run(THandler Handler);
  // The same for any other call of the window's, such as
  // Run([&] { Logic.AddCalendarFile(Path); }).
  void Run(const std::function<void()>& Handler);
  // The window became the active one; the first time in a run, this runs
  // FormActivate, later activations nothing.
  void Activated();

  // Where calendars are written, with its trailing "/". Until set, the
  // folder DocumentFolder() of platform/files.h chooses at each calendar.
  void SetDocumentFolder(const std::string& Folder) { FDocumentFolder = Folder; }

  // The ticked calendars of the list as the reader takes them, in the
  // list's order, each once, an address without its password. "Create and
  // view" reads them all again each time it runs, for the month it prints,
  // in the system's time zone.
  const std::vector<std::string>& Calendars() const { return FCalendars; }
  // Adds the sources the program was started with, every one as
  // CalendarSource gives it. Called outside Run: a list that cannot be
  // written shows the error box and is kept for the run.
  void OpenCalendars(const std::vector<std::string>& Items);
  // Adds the calendars among what a user dropped on the window
  // (DroppedCalendars); true when there was any. As OpenCalendars, it
  // shows its own error box.
  bool DropCalendars(const std::vector<std::string>& Items);

  // The window's list of calendars, in its order, as the settings keep it:
  // read when the window is made (FormCreate), and written at once after
  // each change, as the seed's two values are. Calendars opened or
  // dropped join it, ticked. Calendars() is its ticked part.
  const std::vector<TSavedCalendar>& SavedCalendars() const { return FSavedCalendars; }
  // The dialog's changes, run through Run. Each that changes the list
  // names the ticked calendars in the caption and writes the list at once;
  // a write that fails raises ERegistryException, with the list kept as
  // changed for the run. A calendar already in the list is ticked rather
  // than added again. An address's password, in Address or given as
  // Password (which counts when it is not empty), goes to the keyring, or
  // is kept for this run only where there is none; the list keeps the
  // address without it (WithoutPasswordPart, platform/address_scheme.h).
  // Path is taken as CalendarSource gives it; an empty one adds nothing.
  void AddCalendarFile(const std::string& Path);
  // Raises Exception for what is not an http, https or webcal address, and
  // for a password given to an address without a user name.
  void AddCalendarAddress(const std::string& Address, const std::string& Password);
  // Raises EInvalidOperation for a row that is not there.
  void SetCalendarShown(std::size_t Index, bool Shown);
  // Also forgets the calendar's password, in the keyring and in the run.
  void RemoveCalendar(std::size_t Index);

 private:
  // Sets a box from the program; a change of CheckBox2 runs its click
  // handler, as a change of its state does on every platform.
  void Tick(TCheckBox Box, bool Ticked);
  // Refills the names, saves Calendar by the path the command-line tool
  // shares, and opens the file; raises EViewerNotStarted, naming the
  // file, when no program could be started to show it.
  void WriteAndOpen(const CalendarRequest& Calendar);
  // Adds Sources to the list, ticked, their passwords kept apart; then,
  // when that changed the list, names the ticked ones and writes it.
  void AddCalendars(const std::vector<std::string>& Sources);
  // After a change of the list: Calendars() again, the caption, the write.
  void ListChanged();
  // Keeps Password for Address (without it) in the keyring, or for the run
  // where the keyring keeps nothing.
  void KeepPassword(const std::string& Address, const std::string& Password);
  // Forgets the password of Address (without it), in the run and the keyring.
  void ForgetPassword(const std::string& Address);
  // The source Address is read by: with its password put in when it needs
  // one, from the run, else the keyring, else asked of the user; none when
  // the user cancels the box.
  std::optional<std::string> SourceToRead(const std::string& Address);
  // The occurrences of the calendars in the month Calendar prints, read
  // under the wait cursor; none, without reading, when there are no
  // calendars; nothing when the user cancels a password box. Raises
  // EEventSourceError for a calendar that cannot be read; a password its
  // server refused is forgotten first.
  std::optional<TEventList> ReadCalendars(const CalendarRequest& Calendar);

  TFormView& FView;
  TEventReader FReader;
  TKeyring FKeyring;
  std::vector<std::string> FCalendars;
  std::vector<TSavedCalendar> FSavedCalendars;
  // The passwords kept for this run only, by their address without them.
  std::map<std::string, std::string> FPasswords;
  std::string FProgramVersion;
  std::string FMakerSiteAddress;
  std::string FWeekendColor;
  int FChooserColor = 0;
  CalendarNames FNames;
  std::optional<std::string> FDocumentFolder;
  bool FActivated = false;
};
