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
//   Image1 clicked                 Run(&TFormLogic::Image1Click)
//   StatusBar1 clicked             Run(&TFormLogic::StatusBar1Click)
//
// It is also the owner component of what a handler creates (the PDF
// writer), which is freed no later than the window.

#include <optional>
#include <string>

#include "calendar/engine/calendar_request.h"
#include "calendar/engine/names.h"
#include "calendar/form/form_view.h"
#include "platform/component.h"

// The first status-bar panel's text.
inline constexpr char MakerNotice[] = "A program by Norvane";

class TFormLogic : public TComponent {
 public:
  explicit TFormLogic(TFormView& View);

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
  void Image1Click();
  void StatusBar1Click();

  using THandler = void (TFormLogic::*)();
  // Runs Handler inside the error wrapper: an error ends it and shows the
  // error box, captioned "Dayloom", with ErrorBoxText of its message.
  void Run(THandler Handler);
  // The window became the active one; the first time in a run, this runs
  // FormActivate, later activations nothing.
  void Activated();

  // Where calendars are written, with its trailing "/". Until set, the
  // folder DocumentFolder() of platform/files.h chooses at each calendar.
  void SetDocumentFolder(const std::string& Folder) { FDocumentFolder = Folder; }

 private:
  // Sets a box from the program; a change of CheckBox2 runs its click
  // handler, as a change of its state does on every platform.
  void Tick(TCheckBox Box, bool Ticked);
  // Refills the names, saves Calendar by the path the command-line tool
  // shares, and opens the file; raises EViewerNotStarted, naming the
  // file, when no program could be started to show it.
  void WriteAndOpen(const CalendarRequest& Calendar);

  TFormView& FView;
  std::string FProgramVersion;
  std::string FMakerSiteAddress;
  std::string FWeekendColor;
  int FChooserColor = 0;
  CalendarNames FNames;
  std::optional<std::string> FDocumentFolder;
  bool FActivated = false;
};
