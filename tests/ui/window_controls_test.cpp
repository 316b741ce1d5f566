// The window as designed: every control's name, kind, place, text and
// items, the tab order and first focus, the fixed size, and a screenshot
// for people to look at.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <cstdio>

#include "calendar/engine/product.h"
#include "calendar/ui/image_control.h"
#include "calendar/ui/spin_edit.h"
#include "calendar/ui/status_bar.h"
#include "tests/ui/window_fixture.h"

namespace {

struct ControlCase {
  const char* Name;
  const char* Kind;
  const char* Parent;
  QRect Place;
  QString Text;
  QStringList Items;
  bool Shown;
};

const QStringList MonthItems = {"January", "February", "March",     "April",   "May",      "June",
                                "July",    "August",   "September", "October", "November", "December"};

const ControlCase Controls[] = {
    {"Image1", "TImage", "Form1", {0, 0, 368, 67}, "", {}, true},
    {"GroupBox1", "QGroupBox", "Form1", {8, 80, 353, 65}, "For which month would you like to make a calendar?", {}, true},
    {"Combo2", "QComboBox", "GroupBox1", {64, 25, 153, 24}, "", MonthItems, true},
    {"SpinEdit1", "TSpinEdit", "GroupBox1", {224, 24, 65, 26}, "2000", {}, true},
    {"GroupBox2", "QGroupBox", "Form1", {8, 152, 353, 161}, "Should a week start on Monday or Sunday?", {}, true},
    {"Combo1", "QComboBox", "GroupBox2", {64, 25, 145, 24}, "", {"Monday", "Sunday"}, true},
    {"CheckBox1", "QCheckBox", "GroupBox2", {64, 56, 257, 17}, "Color weekends with another color", {}, true},
    {"Panel1", "QFrame", "GroupBox2", {80, 76, 25, 25}, "", {}, true},
    {"Button5", "TPushButton", "GroupBox2", {111, 76, 113, 25}, "Select color...", {}, true},
    {"CheckBox2", "QCheckBox", "GroupBox2", {64, 104, 273, 17}, "Use localized names of days and months", {}, true},
    {"CheckBox3", "QCheckBox", "GroupBox2", {64, 128, 273, 17}, "Create as PDF instead of HTML", {}, true},
    {"Button1", "TPushButton", "Form1", {208, 319, 137, 25}, "Create and view", {}, true},
    {"StatusBar1", "TStatusBar", "Form1", {0, 353, 365, 19}, "", {}, true},
    {"Image2", "TImage", "Form1", {16, 56, 105, 137}, "", {}, false},
    {"Button3", "TPushButton", "Form1", {272, 194, 75, 25}, "Button3", {}, false},
};

QString TextOf(const QWidget* Control) {
  if (auto* Button = qobject_cast<const QAbstractButton*>(Control)) return Button->text();
  if (auto* Group = qobject_cast<const QGroupBox*>(Control)) return Group->title();
  if (auto* Spin = qobject_cast<const TSpinEdit*>(Control)) return Spin->Text();
  if (auto* Combo = qobject_cast<const QComboBox*>(Control)) return Combo->currentText();
  return {};
}

QStringList ItemsOf(const QWidget* Control) {
  QStringList Items;
  if (auto* Combo = qobject_cast<const QComboBox*>(Control)) {
    for (int I = 0; I < Combo->count(); ++I) Items << Combo->itemText(I);
  }
  return Items;
}

using WindowControlsTest = WindowTest;

TEST_F(WindowControlsTest, EveryControlHasItsNameKindPlaceTextAndItems) {
  ShowAndActivate();
  // Texts of the designed state, before the first activation changed them.
  TForm1 Fresh;
  for (const ControlCase& Case : Controls) {
    SCOPED_TRACE(Case.Name);
    const QWidget* Control = Fresh.findChild<QWidget*>(Case.Name);
    ASSERT_NE(Control, nullptr);
    EXPECT_STREQ(Control->metaObject()->className(), Case.Kind);
    EXPECT_EQ(Control->parentWidget()->objectName(), Case.Parent);
    EXPECT_EQ(Control->geometry(), Case.Place);
    EXPECT_EQ(TextOf(Control), Case.Text);
    EXPECT_EQ(ItemsOf(Control), Case.Items);
    // Shown ones are shown on the shown window; the hidden ones never.
    const QWidget* OnShown = Form->findChild<QWidget*>(Case.Name);
    EXPECT_EQ(OnShown->isVisible(), Case.Shown);
  }
  EXPECT_EQ(Fresh.findChild<QObject*>("ColorDialog1")->metaObject()->className(), std::string("TColorDialog"));
}

TEST_F(WindowControlsTest, WindowIsFixedAtItsDesignedSizePlaceAndFont) {
  TForm1& Window = MakeForm();
  EXPECT_EQ(Window.windowTitle(), "Dayloom");
  EXPECT_EQ(Window.size(), QSize(365, 372));
  EXPECT_EQ(Window.minimumSize(), QSize(365, 372));
  EXPECT_EQ(Window.maximumSize(), QSize(365, 372));
  EXPECT_EQ(Window.pos(), QPoint(188, 112));
  EXPECT_TRUE(Window.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(Window.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(Window.palette().color(QPalette::Window), Window.palette().color(QPalette::Button));
  EXPECT_EQ(Window.font().pixelSize(), 13);
  EXPECT_EQ(Window.CheckBox2->font().pixelSize(), 13);
}

TEST_F(WindowControlsTest, ControlsStartInTheirDesignedState) {
  TForm1& Window = MakeForm();
  EXPECT_EQ(Window.Combo2->currentIndex(), -1);
  EXPECT_EQ(Window.Combo2->maxVisibleItems(), 12);
  EXPECT_EQ(Window.SpinEdit1->Value(), 2000);
  EXPECT_EQ(Window.SpinEdit1->MinValue(), 1900);
  EXPECT_EQ(Window.SpinEdit1->MaxValue(), 2100);
  EXPECT_EQ(Window.SpinEdit1->MaxLength(), 4);
  EXPECT_EQ(Window.Combo1->currentIndex(), -1);
  EXPECT_FALSE(Window.CheckBox1->isChecked());
  EXPECT_FALSE(Window.CheckBox2->isChecked());
  EXPECT_FALSE(Window.CheckBox3->isChecked());
  EXPECT_EQ(Window.Panel1->palette().color(QPalette::Window), Window.palette().color(QPalette::Button));
  // Nothing is read or written before the window is first active.
  EXPECT_FALSE(testing_support::FileExists(RegistryPath()));
}

TEST_F(WindowControlsTest, TabGoesThroughTheChoicesFromCreateAndView) {
  ShowAndActivate();
  EXPECT_EQ(QApplication::focusWidget(), Form->Button1);
  const QWidget* Expected[] = {Form->Combo2,    Form->SpinEdit1, Form->Combo1,  Form->CheckBox1,
                               Form->CheckBox2, Form->CheckBox3, Form->Button5, Form->Button1};
  for (const QWidget* Next : Expected) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Next) << QApplication::focusWidget()->objectName().toStdString();
  }
}

TEST_F(WindowControlsTest, NoButtonIsTheDefaultAndNoCaptionHasAnAccelerator) {
  TForm1& Window = MakeForm();
  for (const QPushButton* Button : Window.findChildren<QPushButton*>()) {
    SCOPED_TRACE(Button->objectName().toStdString());
    EXPECT_FALSE(Button->isDefault());
    EXPECT_FALSE(Button->autoDefault());
  }
  for (const QWidget* Control : Window.findChildren<QWidget*>()) {
    EXPECT_FALSE(TextOf(Control).contains(u'&')) << Control->objectName().toStdString();
  }
}

TEST_F(WindowControlsTest, CaptionsFitTheirControls) {
  TForm1& Window = MakeForm();
  // The window font must be one whose widths fit the designed places.
  EXPECT_EQ(QFontInfo(Window.font()).pixelSize(), 13);
  for (const QAbstractButton* Control : Window.findChildren<QAbstractButton*>()) {
    if (Control->isHidden()) continue;
    SCOPED_TRACE(Control->objectName().toStdString());
    EXPECT_LE(Control->sizeHint().width(), Control->width());
  }
  for (const QGroupBox* Group : Window.findChildren<QGroupBox*>()) {
    SCOPED_TRACE(Group->objectName().toStdString());
    EXPECT_LE(Group->minimumSizeHint().width(), Group->width());
  }
}

TEST_F(WindowControlsTest, StatusBarHasTheNoticeAndTheMakersAddress) {
  TForm1& Window = MakeForm();
  ASSERT_EQ(Window.StatusBar1->PanelCount(), 2);
  EXPECT_EQ(Window.StatusBar1->Panel(0).Width, 170);
  EXPECT_TRUE(Window.StatusBar1->Panel(0).Text.contains("Norvane"));
  EXPECT_EQ(Window.StatusBar1->Panel(1).Text.toStdString(), MakerSiteAddress);
  // The last panel fills the bar whatever its own width.
  EXPECT_EQ(Window.StatusBar1->PanelRect(0), QRect(0, 0, 170, 19));
  EXPECT_EQ(Window.StatusBar1->PanelRect(1), QRect(170, 0, 195, 19));
  EXPECT_EQ(Window.StatusBar1->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(WindowControlsTest, BannerAndWeekendTileAreTheirPictures) {
  TForm1& Window = MakeForm();
  EXPECT_EQ(Window.Image1->toolTip(), "Click for version information...");
  EXPECT_EQ(Window.Image1->cursor().shape(), Qt::PointingHandCursor);
  const TBitmap& Banner = Window.Image1->Picture();
  EXPECT_EQ(Banner.Width(), 368);
  EXPECT_EQ(Banner.Height(), 67);
  EXPECT_EQ(Banner.PixelFormat(), TPixelFormat::pf24bit);

  const TBitmap& Tile = Window.Image2->Picture();
  ASSERT_EQ(Tile.Width(), 105);
  ASSERT_EQ(Tile.Height(), 137);
  EXPECT_EQ(Tile.PixelFormat(), TPixelFormat::pf24bit);
  for (int Y = 0; Y < Tile.Height(); ++Y) {
    for (int X = 0; X < Tile.Width() * 3; ++X) {
      ASSERT_EQ(Tile.ScanLine(Y)[X], 0xC0) << "at row " << Y << ", byte " << X;
    }
  }
}

TEST_F(WindowControlsTest, ScreenshotShowsTheBannerOverTheButtonFace) {
  ShowAndActivate();
  const QImage Shot = Form->grab().toImage();
  ASSERT_EQ(Shot.size(), QSize(365, 372));
  ASSERT_TRUE(Shot.save(DAYLOOM_WINDOW_SCREENSHOT));
  std::printf("Window screenshot: %s\n", DAYLOOM_WINDOW_SCREENSHOT);

  EXPECT_EQ(Shot.pixelColor(2, 2), QColor(Qt::white));
  int DarkBlue = 0;
  for (int Y = 0; Y < 67; ++Y) {
    for (int X = 0; X < 365; ++X) {
      const QColor Pixel = Shot.pixelColor(X, Y);
      DarkBlue += Pixel.blue() > 96 && Pixel.red() < 48 && Pixel.green() < 48;
    }
  }
  EXPECT_GT(DarkBlue, 500) << "the banner's letters";
  EXPECT_EQ(Shot.pixelColor(4, 75), Form->palette().color(QPalette::Button));
}

}  // namespace
