#pragma once
// The "Calendars" dialog that "Calendars..." opens: the window's list of
// calendars, one row each with its tick, its name and its source, and
// the buttons that add a file or an address, remove the selected row, and
// close. Each change goes at once to the form logic, which keeps the
// list; the rows are then shown again as the form logic has them.

#include <QDialog>

#include "calendar/ui/calendar_questions.h"

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TFormLogic;

class TCalendarsDialog : public QDialog {
  Q_OBJECT

 public:
  TCalendarsDialog(TFormLogic& Logic, const TCalendarQuestions& Questions, QWidget* Parent);

  // Column 0 the tick and the name, column 1 the source.
  QTreeWidget* CalendarList = nullptr;
  QPushButton* AddFileButton = nullptr;
  QPushButton* AddAddressButton = nullptr;
  QPushButton* RemoveButton = nullptr;
  QPushButton* CloseButton = nullptr;

 private:
  void ShowList();
  void AddFile();
  void AddAddress();
  void RemoveSelected();
  void RowChanged(QTreeWidgetItem* Row, int Column);

  TFormLogic& FLogic;
  const TCalendarQuestions& FQuestions;
};
