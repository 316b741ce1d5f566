/*
 * Shows the form logic's saved calendars as rows and turns clicks and ticks into calls on it. The
 * dialog holds no list of its own: row i stands for entry i of SavedCalendars, and that index is
 * what a removal or a tick passes on. Each handler makes its change through FLogic.Run and then
 * calls ShowList, which writes the rows again from the form logic.
 */
#include "calendar/ui/calendars_dialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cstddef>
#include <vector>

#include "calendar/form/calendar_sources.h"
#include "calendar/form/form_logic.h"
#include "calendar/ui/window_look.h"
#include "platform/address_scheme.h"

namespace {

QPushButton* MakeButton(const char* Caption, const char* Name, QWidget* Parent) {
  auto* Button = new QPushButton(QString::fromLatin1(Caption), Parent);
  Button->setObjectName(QString::fromLatin1(Name));
  // Qt makes the push buttons of a dialog auto-default, so one with the focus would take over
  // Enter; with this off, Close stays the default button.
  Button->setAutoDefault(false);
  return Button;
}

}  // namespace

// Logic and Questions are kept as references, so both must outlive the dialog.
TCalendarsDialog::TCalendarsDialog(TFormLogic& Logic, const TCalendarQuestions& Questions, QWidget* Parent)
    : QDialog(Parent), FLogic(Logic), FQuestions(Questions) {
  setObjectName(QStringLiteral("CalendarsDialog"));
  setWindowTitle(QStringLiteral("Calendars"));
  UseWindowLook(*this);

  CalendarList = new QTreeWidget(this);
  CalendarList->setObjectName(QStringLiteral("CalendarList"));
  CalendarList->setHeaderLabels({QStringLiteral("Calendar"), QStringLiteral("Source")});
  CalendarList->setRootIsDecorated(false);
  CalendarList->setUniformRowHeights(true);
  CalendarList->setSelectionMode(QAbstractItemView::SingleSelection);
  CalendarList->setTextElideMode(Qt::ElideMiddle);
  CalendarList->header()->setStretchLastSection(true);
  CalendarList->setColumnWidth(0, 130);
  CalendarList->setMinimumSize(480, 180);

  AddFileButton = MakeButton("Add file...", "AddFileButton", this);
  AddAddressButton = MakeButton("Add address...", "AddAddressButton", this);
  RemoveButton = MakeButton("Remove", "RemoveButton", this);
  CloseButton = MakeButton("Close", "CloseButton", this);
  CloseButton->setDefault(true);

  auto* Buttons = new QVBoxLayout;
  Buttons->addWidget(AddFileButton);
  Buttons->addWidget(AddAddressButton);
  Buttons->addWidget(RemoveButton);
  Buttons->addStretch();
  Buttons->addWidget(CloseButton);
  auto* Layout = new QHBoxLayout(this);
  Layout->addWidget(CalendarList);
  Layout->addLayout(Buttons);

  connect(AddFileButton, &QPushButton::clicked, this, &TCalendarsDialog::AddFile);
  connect(AddAddressButton, &QPushButton::clicked, this, &TCalendarsDialog::AddAddress);
  connect(RemoveButton, &QPushButton::clicked, this, &TCalendarsDialog::RemoveSelected);
  connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(CalendarList, &QTreeWidget::itemChanged, this, &TCalendarsDialog::RowChanged);
  connect(CalendarList, &QTreeWidget::itemSelectionChanged, this,
          [this] { RemoveButton->setEnabled(!CalendarList->selectedItems().isEmpty()); });

  // Comes last because it uses CalendarList and RemoveButton; it also greys Remove at the start,
  // when no row is selected.
  ShowList();
}

// The rows are kept and rewritten, not made anew: a tick's change is
// shown again from inside the signal of the row it changed.
void TCalendarsDialog::ShowList() {
  // Without this, setCheckState would emit itemChanged, and RowChanged would send the form logic a
  // change no user made and call ShowList again.
  const QSignalBlocker Quiet(CalendarList);
  const std::vector<TSavedCalendar>& Saved = FLogic.SavedCalendars();
  const int Rows = static_cast<int>(Saved.size());
  // Rows go from the end, whichever calendar was removed: with three rows and two entries left,
  // row 2 is deleted and rows 0 and 1 are rewritten below.
  while (CalendarList->topLevelItemCount() > Rows)
    delete CalendarList->takeTopLevelItem(CalendarList->topLevelItemCount() - 1);
  while (CalendarList->topLevelItemCount() < Rows) {
    auto* Row = new QTreeWidgetItem(CalendarList);
    Row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemNeverHasChildren);
  }
  for (int Index = 0; Index < Rows; ++Index) {
    const TSavedCalendar& Calendar = Saved[static_cast<std::size_t>(Index)];
    // The list keeps no password; should one be there, it is not shown.
    const QString Source = QString::fromUtf8(WithoutPassword(Calendar.Source));
    QTreeWidgetItem* Row = CalendarList->topLevelItem(Index);
    Row->setText(0, QString::fromUtf8(CalendarShortName(Calendar.Source)));
    Row->setCheckState(0, Calendar.Shown ? Qt::Checked : Qt::Unchecked);
    Row->setText(1, Source);
    Row->setToolTip(1, Source);
  }
  // The blocker also holds back itemSelectionChanged, for instance when a selected row was deleted
  // above, so the button is brought up to date by hand.
  RemoveButton->setEnabled(!CalendarList->selectedItems().isEmpty());
}

void TCalendarsDialog::AddFile() {
  const std::optional<std::string> Path = FQuestions.ChooseFile(this);
  if (!Path) return;
  FLogic.Run([this, &Path] { FLogic.AddCalendarFile(*Path); });
  ShowList();
}

void TCalendarsDialog::AddAddress() {
  const std::optional<TAddressAnswer> Answer = FQuestions.AskAddress(this);
  if (!Answer) return;
  FLogic.Run([this, &Answer] { FLogic.AddCalendarAddress(Answer->Address, Answer->Password); });
  ShowList();
}

void TCalendarsDialog::RemoveSelected() {
  const QList<QTreeWidgetItem*> Selected = CalendarList->selectedItems();
  if (Selected.isEmpty()) return;
  // Valid as an index into SavedCalendars because ShowList keeps rows and entries in the same
  // order.
  const auto Index = static_cast<std::size_t>(CalendarList->indexOfTopLevelItem(Selected.front()));
  FLogic.Run([this, Index] { FLogic.RemoveCalendar(Index); });
  // Rows are reused, so a selection left in place would pass to another calendar: after removing
  // row 1 of three, row 1 shows the former row 2, and a second click on Remove would take that
  // one.
  CalendarList->clearSelection();
  ShowList();
}

void TCalendarsDialog::RowChanged(QTreeWidgetItem* Row, int Column) {
  // The signal comes for either column, but the tick is in column 0.
  if (Column != 0) return;
  const auto Index = static_cast<std::size_t>(CalendarList->indexOfTopLevelItem(Row));
  const bool Shown = Row->checkState(0) == Qt::Checked;
  FLogic.Run([this, Index, Shown] { FLogic.SetCalendarShown(Index, Shown); });
  // Sets the tick to what the form logic now holds, so a change it did not take is undone on
  // screen.
  ShowList();
}
