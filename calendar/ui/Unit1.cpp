#include "calendar/ui/Unit1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <QStringList>
#include <cstddef>
#include <iterator>

#include "calendar/engine/RGB2HTML.h"
#include "calendar/engine/calendar_file.h"
#include "calendar/engine/month_grid.h"
#include "calendar/engine/product.h"
#include "calendar/settings/reg.h"
#include "calendar/ui/color_dialog.h"
#include "calendar/ui/handler_guard.h"
#include "calendar/ui/image_control.h"
#include "calendar/ui/pictures.h"
#include "calendar/ui/push_button.h"
#include "calendar/ui/spin_edit.h"
#include "calendar/ui/status_bar.h"
#include "calendar/ui/window_font.h"
#include "platform/window_font.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/shell.h"

namespace {

template <class Control>
Control* Place(Control* Widget, const char* Name, int Left, int Top, int Width, int Height) {
  Widget->setObjectName(QString::fromLatin1(Name));
  Widget->setGeometry(Left, Top, Width, Height);
  return Widget;
}


}  // namespace

TForm1::TForm1(QWidget* Parent) : QWidget(Parent), TComponent(nullptr), FMessageBoxes(StandardMessageBoxes()) {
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
  FormCreate();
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
  SpinEdit1->SetRange(1900, 2100);
  SpinEdit1->SetMaxLength(4);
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
  connect(Combo1, &QComboBox::activated, this, [this] { Guarded(&TForm1::Combo1Change); });
  connect(CheckBox2, &QCheckBox::toggled, this, [this] { Guarded(&TForm1::CheckBox2Click); });
  connect(Button1, &QPushButton::clicked, this, [this] { Guarded(&TForm1::Button1Click); });
  connect(Button3, &QPushButton::clicked, this, [this] { Guarded(&TForm1::Button3Click); });
  connect(Button5, &QPushButton::clicked, this, [this] { Guarded(&TForm1::Button5Click); });
  connect(Image1, &TImage::Clicked, this, [this] { Guarded(&TForm1::Image1Click); });
  connect(StatusBar1, &TStatusBar::Clicked, this, [this] { Guarded(&TForm1::StatusBar1Click); });
}

void TForm1::Guarded(void (TForm1::*Handler)()) {
  RunGuarded([this, Handler] { (this->*Handler)(); },
             [this](const std::string& Message) { FMessageBoxes.Error(ApplicationTitle, ErrorBoxText(Message)); });
}

void TForm1::changeEvent(QEvent* Event) {
  QWidget::changeEvent(Event);
  if (Event->type() == QEvent::ActivationChange && isActiveWindow() && !FActivated) {
    FActivated = true;
    Guarded(&TForm1::FormActivate);
  }
}

CalendarRequest TForm1::Request() const {
  CalendarRequest Result;
  Result.Month = Combo2->currentIndex();
  Result.Year = SpinEdit1->Value();
  Result.WeekStart = Combo1->currentIndex();
  Result.ColorWeekends = CheckBox1->isChecked();
  Result.LocalizedNames = CheckBox2->isChecked();
  Result.MakePDF = CheckBox3->isChecked();
  return Result;
}

std::string TForm1::GetDate(int Cell) const { return ::GetDate(Request(), Cell); }

void TForm1::ShraniImenaDnevov() {
  FNames.Days = FillDayNames(CheckBox2->isChecked(), GetRegionalNames());
  FNames.CodePage = ::NamesCodePage(CheckBox2->isChecked(), GetRegionalNames());
}

void TForm1::ShraniImenaMesecev() { FNames.Months = FillMonthNames(CheckBox2->isChecked(), GetRegionalNames()); }

std::string TForm1::DocumentFolderFor(const std::string& FileName) const {
  return FDocumentFolder ? *FDocumentFolder : DocumentFolder(FileName);
}

void TForm1::FormCreate() {
  FProgramVersion = ProgramVersionText;
  FMakerSiteAddress = ::MakerSiteAddress;
  FWeekendColor = DefaultWeekendColor;
  StatusBar1->AddPanel(170, QStringLiteral("A program by Norvane"));
  StatusBar1->AddPanel(50, QString::fromLatin1(FMakerSiteAddress));
}

void TForm1::FormActivate() {
  const LocalDateTime Today = Now();
  Combo2->setCurrentIndex(Today.Month - 1);
  const int WeekStart = ReadRegInteger(SettingsKey, "WeekStart", 1);
  Combo1->setCurrentIndex(WeekStart == 0 || WeekStart == 1 ? WeekStart : -1);
  SpinEdit1->SetValue(Today.Year);
  if (ReadRegInteger(SettingsKey, "Localized", 0) == 1) CheckBox2->setChecked(true);
}

void TForm1::Combo1Change() { WriteRegInteger(SettingsKey, "WeekStart", Combo1->currentIndex()); }

void TForm1::CheckBox2Click() { WriteRegInteger(SettingsKey, "Localized", CheckBox2->isChecked() ? 1 : 0); }

void TForm1::Button1Click() {
  if (CheckBox3->isChecked()) {
    Button3->click();
    return;
  }
  WriteAndOpen(Request());
}

void TForm1::Button3Click() {
  CalendarRequest Pdf = Request();
  Pdf.MakePDF = true;
  WriteAndOpen(Pdf);
}

void TForm1::WriteAndOpen(const CalendarRequest& Calendar) {
  ShraniImenaDnevov();
  ShraniImenaMesecev();
  const CalendarLook Look{FWeekendColor, TextWidthInWindowFont, &Image2->Picture(), this};
  OpenDocument(WriteCalendarFile(Calendar, FNames, Look, DocumentFolderFor(CalendarFileName(Calendar))));
}

void TForm1::Button5Click() {
  if (!ColorDialog1->Execute()) return;
  QPalette Colors = Panel1->palette();
  Colors.setColor(QPalette::Window, ColorFromRgbValue(ColorDialog1->Color()));
  Panel1->setPalette(Colors);
  FWeekendColor = ColorToHTML(ColorDialog1->Color());
  CheckBox1->setChecked(true);
}

void TForm1::Image1Click() {
  const std::string Message = "Dayloom version " + FProgramVersion + "\r\r" + FMakerSiteAddress + "\r" +
                              ProductPageAddress + "\r\r" +
                              "Visit Norvane web site for more information and other interesting programs.";
  if (FMessageBoxes.InformationOkCancel("Information", Message)) ShellOpen(FMakerSiteAddress);
}

void TForm1::StatusBar1Click() { ShellOpen(FMakerSiteAddress); }
