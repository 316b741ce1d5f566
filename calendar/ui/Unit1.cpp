#include "calendar/ui/Unit1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringList>
#include <cstddef>
#include <iterator>

#include "calendar/engine/calendar_file.h"
#include "calendar/form/year_field.h"
#include "calendar/ui/color_dialog.h"
#include "calendar/ui/image_control.h"
#include "calendar/ui/pictures.h"
#include "calendar/ui/push_button.h"
#include "calendar/ui/spin_edit.h"
#include "calendar/ui/status_bar.h"
#include "calendar/ui/window_font.h"

namespace {

template <class Control>
Control* Place(Control* Widget, const char* Name, int Left, int Top, int Width, int Height) {
  Widget->setObjectName(QString::fromLatin1(Name));
  Widget->setGeometry(Left, Top, Width, Height);
  return Widget;
}


}  // namespace

TForm1::TForm1(QWidget* Parent) : QWidget(Parent), FMessageBoxes(StandardMessageBoxes()), FLogic(*this) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QString::fromLatin1(ApplicationTitle));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFixedSize(365, 372);
  move(188, 112);
  setFont(WindowFont());
  QPalette Colors = palette();
  Colors.setColor(QPalette::Window, Colors.color(QPalette::Button));
  setPalette(Colors);
  setAutoFillBackground(true);

  CreateControls();
  BindEvents();
  FLogic.FormCreate();
}

void TForm1::CreateControls() {
  Image1 = Place(new TImage(this), "Image1", 0, 0, 368, 67);
  Image1->SetPicture(MakeBanner());
  Image1->setCursor(Qt::PointingHandCursor);
  Image1->setToolTip(QStringLiteral("Click for version information..."));

  GroupBox1 = Place(new QGroupBox(QStringLiteral("For which month would you like to make a calendar?"), this),
                    "GroupBox1", 8, 80, 353, 65);
  Combo2 = Place(new QComboBox(GroupBox1), "Combo2", 64, 25, 153, 24);
  Combo2->addItems({"January", "February", "March", "April", "May", "June", "July", "August", "September",
                    "October", "November", "December"});
  Combo2->setMaxVisibleItems(12);
  Combo2->setCurrentIndex(-1);
  SpinEdit1 = Place(new TSpinEdit(GroupBox1), "SpinEdit1", 224, 24, 65, 26);
  SpinEdit1->SetRules(YearFieldRules);
  SpinEdit1->SetValue(2000);

  GroupBox2 = Place(new QGroupBox(QStringLiteral("Should a week start on Monday or Sunday?"), this), "GroupBox2",
                    8, 152, 353, 161);
  Combo1 = Place(new QComboBox(GroupBox2), "Combo1", 64, 25, 145, 24);
  Combo1->addItems({"Monday", "Sunday"});
  Combo1->setCurrentIndex(-1);
  CheckBox1 = Place(new QCheckBox(QStringLiteral("Color weekends with another color"), GroupBox2), "CheckBox1",
                    64, 56, 257, 17);
  Panel1 = Place(new QFrame(GroupBox2), "Panel1", 80, 76, 25, 25);
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel1->setAutoFillBackground(true);
  Button5 = Place(new TPushButton(QStringLiteral("Select color..."), GroupBox2), "Button5", 111, 76, 113, 25);
  CheckBox2 = Place(new QCheckBox(QStringLiteral("Use localized names of days and months"), GroupBox2),
                    "CheckBox2", 64, 104, 273, 17);
  CheckBox3 = Place(new QCheckBox(QStringLiteral("Create as PDF instead of HTML"), GroupBox2), "CheckBox3", 64,
                    128, 273, 17);

  Button1 = Place(new TPushButton(QStringLiteral("Create and view"), this), "Button1", 208, 319, 137, 25);

  StatusBar1 = Place(new TStatusBar(this), "StatusBar1", 0, 353, 365, 19);
  StatusBar1->AddPanel(170, {});
  StatusBar1->AddPanel(50, {});
  StatusBar1->setCursor(Qt::PointingHandCursor);

  Image2 = Place(new TImage(this), "Image2", 16, 56, 105, 137);
  Image2->SetPicture(MakeWeekendTile());
  Image2->hide();
  Button3 = Place(new TPushButton(QStringLiteral("Button3"), this), "Button3", 272, 194, 75, 25);
  Button3->hide();
  ColorDialog1 = new TColorDialog(this);
  ColorDialog1->setObjectName(QStringLiteral("ColorDialog1"));

  // The keyboard goes from "Create and view" through the choices in the
  // order they are made; the window opens with "Create and view" focused.
  QWidget* const TabOrder[] = {Button1, Combo2, SpinEdit1, Combo1, CheckBox1, CheckBox2, CheckBox3, Button5};
  for (std::size_t I = 1; I < std::size(TabOrder); ++I) setTabOrder(TabOrder[I - 1], TabOrder[I]);
  Button1->setFocus();
}

void TForm1::BindEvents() {
  // activated, not currentIndexChanged: only the user's choice is stored.
  connect(Combo1, &QComboBox::activated, this, [this] { FLogic.Run(&TFormLogic::Combo1Change); });
  connect(CheckBox2, &QCheckBox::toggled, this, [this] { FLogic.Run(&TFormLogic::CheckBox2Click); });
  connect(Button1, &QPushButton::clicked, this, [this] { FLogic.Run(&TFormLogic::Button1Click); });
  connect(Button3, &QPushButton::clicked, this, [this] { FLogic.Run(&TFormLogic::Button3Click); });
  connect(Button5, &QPushButton::clicked, this, [this] { FLogic.Run(&TFormLogic::Button5Click); });
  connect(Image1, &TImage::Clicked, this, [this] { FLogic.Run(&TFormLogic::Image1Click); });
  connect(StatusBar1, &TStatusBar::Clicked, this, [this] { FLogic.Run(&TFormLogic::StatusBar1Click); });
}

void TForm1::changeEvent(QEvent* Event) {
  QWidget::changeEvent(Event);
  if (Event->type() == QEvent::ActivationChange && isActiveWindow()) FLogic.Activated();
}

QCheckBox* TForm1::Box(TCheckBox Which) const {
  switch (Which) {
    case TCheckBox::CheckBox1: return CheckBox1;
    case TCheckBox::CheckBox2: return CheckBox2;
    case TCheckBox::CheckBox3: return CheckBox3;
  }
  return CheckBox1;
}

int TForm1::MonthIndex() const { return Combo2->currentIndex(); }

void TForm1::SetMonthIndex(int Index) { Combo2->setCurrentIndex(Index); }

std::string TForm1::YearText() const { return SpinEdit1->Text().toStdString(); }

void TForm1::SetYearText(const std::string& Text) { SpinEdit1->SetText(QString::fromStdString(Text)); }

int TForm1::WeekStartIndex() const { return Combo1->currentIndex(); }

void TForm1::SetWeekStartIndex(int Index) { Combo1->setCurrentIndex(Index); }

bool TForm1::Checked(TCheckBox Which) const { return Box(Which)->isChecked(); }

void TForm1::SetChecked(TCheckBox Which, bool Ticked) {
  // The form logic runs the box's handler itself.
  const QSignalBlocker Quiet(Box(Which));
  Box(Which)->setChecked(Ticked);
}

void TForm1::SetSwatchColor(int Color) {
  QPalette Colors = Panel1->palette();
  Colors.setColor(QPalette::Window, ColorFromRgbValue(Color));
  Panel1->setPalette(Colors);
}

void TForm1::SetStatusTexts(const std::string& Notice, const std::string& Address) {
  StatusBar1->SetPanelText(0, QString::fromLocal8Bit(Notice));
  StatusBar1->SetPanelText(1, QString::fromLocal8Bit(Address));
}

bool TForm1::InformationOkCancel(const std::string& Caption, const std::string& Text) {
  return FMessageBoxes.InformationOkCancel(Caption, Text);
}

void TForm1::ErrorBox(const std::string& Caption, const std::string& Text) { FMessageBoxes.Error(Caption, Text); }

std::optional<int> TForm1::PickColor(int Initial) {
  ColorDialog1->SetColor(Initial);
  if (!ColorDialog1->Execute()) return std::nullopt;
  return ColorDialog1->Color();
}

void TForm1::ClickButton3() { Button3->click(); }

TBitmap& TForm1::WeekendTile() { return Image2->Picture(); }
