/*
 * Builds the main window from the Form1Description table and stands between Qt and the form logic.
 * Signals from the controls reach FLogic as handlers passed to Run, while activation and drops
 * call it directly. The logic answers by calling back into the TFormView overrides, which read and
 * set the widgets. Those overrides use control pointers that CreateControls fills in, so it has to
 * run before BindEvents and before FormCreate.
 */
#include "calendar/ui/Unit1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QMimeData>
#include <QPushButton>
#include <QSignalBlocker>
#include <QUrl>
#include <cstddef>
#include <string_view>
#include <vector>

#include "calendar/engine/calendar_file.h"
#include "calendar/events/event_sources.h"
#include "calendar/form/calendar_sources.h"
#include "calendar/form/window_description.h"
#include "calendar/form/year_field.h"
#include "calendar/ui/calendars_dialog.h"
#include "calendar/ui/color_dialog.h"
#include "calendar/ui/image_control.h"
#include "calendar/ui/pending_input.h"
#include "calendar/ui/pictures.h"
#include "calendar/ui/push_button.h"
#include "calendar/ui/spin_edit.h"
#include "calendar/ui/status_bar.h"
#include "calendar/ui/window_look.h"
#include "platform/keyring.h"

namespace {

// The table's texts are plain ASCII.
QString Text(std::string_view Source) {
  // The length is passed along because a string_view need not end in a zero byte.
  return QString::fromLatin1(Source.data(), static_cast<qsizetype>(Source.size()));
}

// A control of the described kind, with its caption and items, in its
// designed state.
QWidget* MakeControl(const TControlDescription& Control, QWidget* Parent) {
  // A kind without a case here ends at the nullptr below, which CreateControls would dereference
  // at once, so a new kind needs its own case.
  switch (Control.Kind) {
    case TControlKind::Picture:
      return new TImage(Parent);
    case TControlKind::GroupBox:
      return new QGroupBox(Text(Control.Caption), Parent);
    case TControlKind::DropDownList: {
      auto* List = new QComboBox(Parent);
      for (std::string_view Item : Control.Items) List->addItem(Text(Item));
      List->setMaxVisibleItems(List->count());
      // Adding the first item to an empty list selects it; -1 undoes that, so MonthIndex and
      // WeekStartIndex give -1 until an entry is set or picked.
      List->setCurrentIndex(-1);
      return List;
    }
    case TControlKind::SpinEdit: {
      auto* Year = new TSpinEdit(Parent);
      Year->SetRules(YearFieldRules);
      Year->SetValue(Form1Description.InitialYear);
      return Year;
    }
    case TControlKind::CheckBox:
      return new QCheckBox(Text(Control.Caption), Parent);
    case TControlKind::Panel: {
      auto* Swatch = new QFrame(Parent);
      Swatch->setFrameStyle(QFrame::Panel | QFrame::Raised);
      // Without this the frame would not paint the Window colour that SetSwatchColor puts in its
      // palette.
      Swatch->setAutoFillBackground(true);
      return Swatch;
    }
    case TControlKind::Button:
      return new TPushButton(Text(Control.Caption), Parent);
    case TControlKind::StatusBar: {
      // The last panel fills the bar whatever its own width.
      auto* Bar = new TStatusBar(Parent);
      // The order fixes the indexes SetStatusTexts uses: panel 0 is the notice, panel 1 the
      // address.
      Bar->AddPanel(Form1Description.NoticeWidth, {});
      Bar->AddPanel(50, {});
      return Bar;
    }
  }
  return nullptr;
}

// The URLs of a drag (its text/uri-list), as they were sent: the form
// logic tells a file's URL from an address and decodes it. Without a URL
// list, the lines of its plain text: an address selected as text.
std::vector<std::string> DraggedItems(const QMimeData& Data) {
  std::vector<std::string> Items;
  if (Data.hasUrls()) {
    // FullyEncoded keeps the percent escapes: a space in a file's name arrives as "%20", not as a
    // blank.
    for (const QUrl& Url : Data.urls()) Items.push_back(Url.toString(QUrl::FullyEncoded).toStdString());
  } else if (Data.hasText()) {
    Items = DroppedTextLines(Data.text().toStdString());
  }
  return Items;
}

}  // namespace

TForm1::TForm1(QWidget* Parent)
    : QWidget(Parent),
      FMessageBoxes(StandardMessageBoxes()),
      FCalendarQuestions(StandardCalendarQuestions()),
      FLogic(*this, {&IsKnownTimeZone, &ReadEvents}, SystemKeyring()) {
  setObjectName(Text(Form1Description.Name));
  setWindowTitle(Text(Form1Description.Caption));
  // CustomizeWindowHint turns off the default title bar buttons, leaving those listed. There is no
  // maximize button, which suits the fixed size set next.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFixedSize(Form1Description.ClientWidth, Form1Description.ClientHeight);
  move(Form1Description.Left, Form1Description.Top);
  UseWindowLook(*this);

  // Qt delivers no drag or drop events to a widget that has not asked for them.
  setAcceptDrops(true);

  CreateControls();
  BindEvents();
  FLogic.FormCreate();
}

// Finds the widget by the object name CreateControls gave it. The search goes down through the
// group boxes too, and gives null for a control not made yet.
QWidget* TForm1::Control(TControlId Id) const {
  return findChild<QWidget*>(Text(Form1Description.Control(Id).Name));
}

// The cast fails when the table's kind does not match Kind. The assertion stops there in a debug
// build; with assertions off the result is null.
template <class Kind>
Kind* TForm1::Control(TControlId Id) const {
  auto* Typed = qobject_cast<Kind*>(Control(Id));
  Q_ASSERT(Typed != nullptr);
  return Typed;
}

void TForm1::CreateControls() {
  for (const TControlDescription& Described : Form1Description.Controls) {
    // A group has to stand in the table before its members: it is looked up by the name set in an
    // earlier pass. Otherwise the parent would be null and the member would become a window of its
    // own.
    QWidget* Widget = MakeControl(Described, Described.Group ? Control(*Described.Group) : this);
    Widget->setObjectName(Text(Described.Name));
    const TPlace& Place = Described.Place;
    // Qt measures from the parent's corner, so a grouped control's place counts from its group
    // box, not from the window.
    Widget->setGeometry(Place.Left, Place.Top, Place.Width, Place.Height);
    if (!Described.Hint.empty()) Widget->setToolTip(Text(Described.Hint));
    if (Described.Link) Widget->setCursor(Qt::PointingHandCursor);
    // An explicit hide() is needed, since showing the window also shows the children that were not
    // hidden this way.
    if (!Described.Visible) Widget->hide();
  }

  Image1 = Control<TImage>(IdImage1);
  GroupBox1 = Control<QGroupBox>(IdGroupBox1);
  Combo2 = Control<QComboBox>(IdCombo2);
  SpinEdit1 = Control<TSpinEdit>(IdSpinEdit1);
  GroupBox2 = Control<QGroupBox>(IdGroupBox2);
  Combo1 = Control<QComboBox>(IdCombo1);
  CheckBox1 = Control<QCheckBox>(IdCheckBox1);
  Panel1 = Control<QFrame>(IdPanel1);
  Button5 = Control<QPushButton>(IdButton5);
  CheckBox2 = Control<QCheckBox>(IdCheckBox2);
  CheckBox3 = Control<QCheckBox>(IdCheckBox3);
  Button1 = Control<QPushButton>(IdButton1);
  StatusBar1 = Control<TStatusBar>(IdStatusBar1);
  Button6 = Control<QPushButton>(IdButton6);
  Image2 = Control<TImage>(IdImage2);
  Button3 = Control<QPushButton>(IdButton3);
  Image1->SetPicture(MakeBanner());
  Image2->SetPicture(MakeWeekendTile());
  // The colour dialog is made here, not from the table; PickColor uses this one object each time.
  ColorDialog1 = new TColorDialog(this);
  ColorDialog1->setObjectName(QStringLiteral("ColorDialog1"));

  // The window opens with the first control of the tab order focused.
  for (std::size_t I = 1; I < Form1TabOrder.size(); ++I)
    setTabOrder(Control(Form1TabOrder[I - 1]), Control(Form1TabOrder[I]));
  Control(Form1TabOrder.front())->setFocus();
}

// Combo2, SpinEdit1, CheckBox1 and CheckBox3 get no connection here; the view methods read their
// state on request.
void TForm1::BindEvents() {
  // activated, not currentIndexChanged: only the user's choice is stored.
  connect(Combo1, &QComboBox::activated, this, [this] { FLogic.Run(&TFormLogic::Combo1Change); });
  // toggled also fires when code changes the box, which is why SetChecked blocks signals.
  connect(CheckBox2, &QCheckBox::toggled, this, [this] { FLogic.Run(&TFormLogic::CheckBox2Click); });
  connect(Button1, &QPushButton::clicked, this, [this] { FLogic.Run(&TFormLogic::Button1Click); });
  connect(Button3, &QPushButton::clicked, this, [this] { FLogic.Run(&TFormLogic::Button3Click); });
  connect(Button5, &QPushButton::clicked, this, [this] { FLogic.Run(&TFormLogic::Button5Click); });
  connect(Button6, &QPushButton::clicked, this, [this] { FLogic.Run(&TFormLogic::Button6Click); });
  connect(Image1, &TImage::Clicked, this, [this] { FLogic.Run(&TFormLogic::Image1Click); });
  connect(StatusBar1, &TStatusBar::Clicked, this, [this] { FLogic.Run(&TFormLogic::StatusBar1Click); });
}

void TForm1::changeEvent(QEvent* Event) {
  QWidget::changeEvent(Event);
  // ActivationChange comes both when the window gains and when it loses activation;
  // isActiveWindow() lets only the gain through.
  if (Event->type() == QEvent::ActivationChange && isActiveWindow()) FLogic.Activated();
}

void TForm1::dragEnterEvent(QDragEnterEvent* Event) {
  // Qt sends the drop only if the drag was accepted on entering, so a drag without a single
  // calendar is turned away here.
  if (!DroppedCalendars(DraggedItems(*Event->mimeData())).empty()) Event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* Event) {
  if (FLogic.DropCalendars(DraggedItems(*Event->mimeData()))) Event->acceptProposedAction();
}

QCheckBox* TForm1::Box(TCheckBox Which) const {
  switch (Which) {
    case TCheckBox::CheckBox1: return CheckBox1;
    case TCheckBox::CheckBox2: return CheckBox2;
    case TCheckBox::CheckBox3: return CheckBox3;
  }
  // Reached only by a value outside the enumeration.
  return CheckBox1;
}

int TForm1::MonthIndex() const { return Combo2->currentIndex(); }

void TForm1::SetMonthIndex(int Index) { Combo2->setCurrentIndex(Index); }

std::string TForm1::YearText() const { return SpinEdit1->Text().toStdString(); }

void TForm1::SetYearText(const std::string& Text) { SpinEdit1->SetText(QString::fromStdString(Text)); }

int TForm1::WeekStartIndex() const { return Combo1->currentIndex(); }

// setCurrentIndex does not emit activated, so Combo1Change does not run and no signal blocker is
// needed.
void TForm1::SetWeekStartIndex(int Index) { Combo1->setCurrentIndex(Index); }

bool TForm1::Checked(TCheckBox Which) const { return Box(Which)->isChecked(); }

void TForm1::SetChecked(TCheckBox Which, bool Ticked) {
  // The form logic runs the box's handler itself.
  const QSignalBlocker Quiet(Box(Which));
  // For CheckBox2 an unblocked change would start CheckBox2Click through its connection. Signals
  // resume when Quiet goes out of scope.
  Box(Which)->setChecked(Ticked);
}

void TForm1::SetSwatchColor(int Color) {
  QPalette Colors = Panel1->palette();
  Colors.setColor(QPalette::Window, ColorFromRgbValue(Color));
  Panel1->setPalette(Colors);
}

void TForm1::SetStatusTexts(const std::string& Notice, const std::string& Address) {
  // Both texts are decoded in the locale's encoding, whereas SetCaption and SetYearText take
  // UTF-8.
  StatusBar1->SetPanelText(0, QString::fromLocal8Bit(Notice));
  StatusBar1->SetPanelText(1, QString::fromLocal8Bit(Address));
}

bool TForm1::InformationOkCancel(const std::string& Caption, const std::string& Text) {
  return FMessageBoxes.InformationOkCancel(Caption, Text);
}

void TForm1::ErrorBox(const std::string& Caption, const std::string& Text) { FMessageBoxes.Error(Caption, Text); }

std::optional<int> TForm1::PickColor(int Initial) {
  ColorDialog1->SetColor(Initial);
  // An empty result tells a cancelled dialog from one where the initial colour was confirmed.
  if (!ColorDialog1->Execute()) return std::nullopt;
  return ColorDialog1->Color();
}

// click() emits clicked like a real press, so Button3Click runs through its connection; a disabled
// button would ignore it.
void TForm1::ClickButton3() { Button3->click(); }

// Gives a reference to the picture held by Image2, so it must not be used after the window is
// gone.
TBitmap& TForm1::WeekendTile() { return Image2->Picture(); }

void TForm1::SetCaption(const std::string& Text) { setWindowTitle(QString::fromStdString(Text)); }

void TForm1::SetWaitCursor(bool Waiting) {
  if (Waiting) {
    // Override cursors form a stack for the whole application: each call with true needs one with
    // false, or the wait cursor stays.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QGuiApplication::restoreOverrideCursor();
  }
}

// A greyed button that had the focus hands it on; it takes it back once
// it is enabled again. It is painted at once: the window paints nothing
// else while it reads.
void TForm1::SetButton1Enabled(bool Enabled) {
  // Read before setEnabled, because disabling a widget takes its focus away. Disabling twice in a
  // row would overwrite the remembered true with false.
  if (!Enabled) FButton1HadFocus = Button1->hasFocus();
  Button1->setEnabled(Enabled);
  if (Enabled && FButton1HadFocus) Button1->setFocus();
  Button1->repaint();
}

void TForm1::DiscardPendingInput() { DropPendingInput(); }

void TForm1::ShowCalendarsDialog() {
  TCalendarsDialog Dialog(FLogic, FCalendarQuestions, this);
  // exec() runs its own event loop and returns once the dialog is closed, so the local Dialog
  // outlives its use.
  Dialog.exec();
}

std::optional<std::string> TForm1::AskPassword(const std::string& Address) {
  return FCalendarQuestions.AskPassword(this, Address);
}
