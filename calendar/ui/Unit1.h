#pragma once
// The main window, Form1: its controls as Qt widgets. What its handlers
// decide lives in the form logic (calendar/form); the window reads and
// sets its controls for it and hands each event to the handler bound to it.

#include <QWidget>
#include <optional>
#include <string>
#include <utility>

#include "calendar/form/form_logic.h"
#include "calendar/form/form_view.h"
#include "calendar/form/window_description.h"
#include "calendar/ui/calendar_questions.h"
#include "calendar/ui/message_boxes.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QPushButton;
class TColorDialog;
class TImage;
class TSpinEdit;
class TStatusBar;

class TForm1 : public QWidget, private TFormView {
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
  // "Calendars...", the window's list of calendars.
  QPushButton* Button6 = nullptr;
  // Never shown.
  TImage* Image2 = nullptr;
  QPushButton* Button3 = nullptr;
  TColorDialog* ColorDialog1 = nullptr;

  // The handlers and the state they share.
  TFormLogic& Logic() { return FLogic; }
  const TFormLogic& Logic() const { return FLogic; }

  // Tests answer the message boxes in the user's place.
  void SetMessageBoxes(TMessageBoxes Boxes) { FMessageBoxes = std::move(Boxes); }
  // And the questions about calendars: a file, an address, a password.
  void SetCalendarQuestions(TCalendarQuestions Questions) { FCalendarQuestions = std::move(Questions); }

 protected:
  void changeEvent(QEvent* Event) override;
  // Files and addresses dropped on the window, as text/uri-list.
  void dragEnterEvent(QDragEnterEvent* Event) override;
  void dropEvent(QDropEvent* Event) override;

 private:
  void CreateControls();
  void BindEvents();
  // The control of the window's description with that id.
  QWidget* Control(TControlId Id) const;
  template <class Kind>
  Kind* Control(TControlId Id) const;
  QCheckBox* Box(TCheckBox Which) const;

  int MonthIndex() const override;
  void SetMonthIndex(int Index) override;
  std::string YearText() const override;
  void SetYearText(const std::string& Text) override;
  int WeekStartIndex() const override;
  void SetWeekStartIndex(int Index) override;
  bool Checked(TCheckBox Which) const override;
  void SetChecked(TCheckBox Which, bool Ticked) override;
  void SetSwatchColor(int Color) override;
  void SetStatusTexts(const std::string& Notice, const std::string& Address) override;
  bool InformationOkCancel(const std::string& Caption, const std::string& Text) override;
  void ErrorBox(const std::string& Caption, const std::string& Text) override;
  std::optional<int> PickColor(int Initial) override;
  void ClickButton3() override;
  TBitmap& WeekendTile() override;
  void SetCaption(const std::string& Text) override;
  void SetWaitCursor(bool Waiting) override;
  void SetButton1Enabled(bool Enabled) override;
  void DiscardPendingInput() override;
  void ShowCalendarsDialog() override;
  std::optional<std::string> AskPassword(const std::string& Address) override;

  TMessageBoxes FMessageBoxes;
  TCalendarQuestions FCalendarQuestions;
  // Whether "Create and view" had the focus when it was greyed.
  bool FButton1HadFocus = false;
  TFormLogic FLogic;
};
