#pragma once
// The main window, Form1: the controls a calendar request is read from and
// their handlers. The window computes no calendar itself: it reads its
// controls and calls the engine.

#include <QWidget>
#include <optional>
#include <string>
#include <utility>

#include "calendar/engine/calendar_request.h"
#include "calendar/engine/names.h"
#include "calendar/ui/message_boxes.h"
#include "platform/component.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QPushButton;
class TColorDialog;
class TImage;
class TSpinEdit;
class TStatusBar;

// The window is also the owner component of what a handler creates (the
// PDF writer), which is freed no later than the window.
class TForm1 : public QWidget, public TComponent {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* Parent = nullptr);

  // The controls, named as the window was designed. The window owns them.
  TImage* Image1 = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QComboBox* Combo2 = nullptr;
  TSpinEdit* SpinEdit1 = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QComboBox* Combo1 = nullptr;
  QCheckBox* CheckBox1 = nullptr;
  QFrame* Panel1 = nullptr;
  QPushButton* Button5 = nullptr;
  QCheckBox* CheckBox2 = nullptr;
  QCheckBox* CheckBox3 = nullptr;
  QPushButton* Button1 = nullptr;
  TStatusBar* StatusBar1 = nullptr;
  // Never shown.
  TImage* Image2 = nullptr;
  QPushButton* Button3 = nullptr;
  TColorDialog* ColorDialog1 = nullptr;

  // Set when the window is made (FormCreate).
  const std::string& ProgramVersion() const { return FProgramVersion; }
  const std::string& MakerSiteAddress() const { return FMakerSiteAddress; }
  const std::string& WeekendColor() const { return FWeekendColor; }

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

  // Handlers; each runs inside the error wrapper when an event calls it.
  void FormCreate();
  void FormActivate();
  void Combo1Change();
  void CheckBox2Click();
  void Button1Click();
  void Button3Click();
  void Button5Click();
  void Image1Click();
  void StatusBar1Click();

  // Where calendars are written, with its trailing "/". Until set, the
  // folder DocumentFolder() of platform/files.h chooses at each calendar.
  void SetDocumentFolder(const std::string& Folder) { FDocumentFolder = Folder; }
  // Tests answer the message boxes in the user's place.
  void SetMessageBoxes(TMessageBoxes Boxes) { FMessageBoxes = std::move(Boxes); }

 protected:
  void changeEvent(QEvent* Event) override;

 private:
  void CreateControls();
  void BindEvents();
  // Runs Handler inside the error wrapper; an error shows the error box.
  void Guarded(void (TForm1::*Handler)());
  // The folder FileName is written into, with its trailing "/".
  std::string DocumentFolderFor(const std::string& FileName) const;
  // Refills the names, saves Calendar by the path the command-line tool
  // shares, and opens the file; raises EViewerNotStarted, naming the
  // file, when no program could be started to show it.
  void WriteAndOpen(const CalendarRequest& Calendar);

  std::string FProgramVersion;
  std::string FMakerSiteAddress;
  std::string FWeekendColor;
  CalendarNames FNames;
  std::optional<std::string> FDocumentFolder;
  TMessageBoxes FMessageBoxes;
  bool FActivated = false;
};
