// The window as its description has it: every control's name, kind,
// place, text and items, the tab order and first focus, the fixed size,
// and a screenshot for people to look at.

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
#include <cstddef>
#include <cstdio>
#include <string_view>

#include "calendar/engine/product.h"
#include "calendar/form/window_description.h"
#include "calendar/form/year_field.h"
#include "calendar/ui/image_control.h"
#include "calendar/ui/spin_edit.h"
#include "calendar/ui/status_bar.h"
#include "tests/ui/window_fixture.h"

namespace {

const TWindowDescription& Design = Form1Description;

QString Text(std::string_view Source) {
  return QString::fromLatin1(Source.data(), static_cast<qsizetype>(Source.size()));
}

QRect Rect(const TPlace& Place) { return {Place.Left, Place.Top, Place.Width, Place.Height}; }

// The Qt class each kind of control is made of.
const char* ClassOf(TControlKind Kind) {
  switch (Kind) {
    case TControlKind::Picture: return "TImage";
    case TControlKind::GroupBox: return "QGroupBox";
    case TControlKind::DropDownList: return "QComboBox";
    case TControlKind::SpinEdit: return "TSpinEdit";
    case TControlKind::CheckBox: return "QCheckBox";
    case TControlKind::Panel: return "QFrame";
    case TControlKind::Button: return "TPushButton";
    case TControlKind::StatusBar: return "TStatusBar";
  }
  return "";
}

// What the control shows at first: its caption, or the year field's year.
QString DesignedText(const TControlDescription& Control) {
  if (Control.Kind == TControlKind::SpinEdit) return QString::number(Design.InitialYear);
  return Text(Control.Caption);
}

QStringList DesignedItems(const TControlDescription& Control) {
  QStringList Items;
  for (std::string_view Item : Control.Items) Items << Text(Item);
  return Items;
}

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
  for (const TControlDescription& Case : Design.Controls) {
    const QString Name = Text(Case.Name);
    SCOPED_TRACE(Name.toStdString());
    const QWidget* Control = Fresh.findChild<QWidget*>(Name);
    ASSERT_NE(Control, nullptr);
    EXPECT_STREQ(Control->metaObject()->className(), ClassOf(Case.Kind));
    const std::string_view Parent = Case.Group ? Design.Control(*Case.Group).Name : Design.Name;
    EXPECT_EQ(Control->parentWidget()->objectName(), Text(Parent));
    EXPECT_EQ(Control->geometry(), Rect(Case.Place));
    EXPECT_EQ(TextOf(Control), DesignedText(Case));
    EXPECT_EQ(ItemsOf(Control), DesignedItems(Case));
    EXPECT_EQ(Control->toolTip(), Text(Case.Hint));
    EXPECT_EQ(Control->cursor().shape() == Qt::PointingHandCursor, Case.Link);
    // Shown ones are shown on the shown window; the hidden ones never.
    const QWidget* OnShown = Form->findChild<QWidget*>(Name);
    EXPECT_EQ(OnShown->isVisible(), Case.Visible);
  }
  EXPECT_EQ(Fresh.findChild<QObject*>("ColorDialog1")->metaObject()->className(), std::string("TColorDialog"));
}

TEST_F(WindowControlsTest, WindowIsFixedAtItsDesignedSizePlaceAndFont) {
  TForm1& Window = MakeForm();
  const QSize Client(Design.ClientWidth, Design.ClientHeight);
  EXPECT_EQ(Window.objectName(), Text(Design.Name));
  EXPECT_EQ(Window.windowTitle(), Text(Design.Caption));
  EXPECT_EQ(Window.size(), Client);
  EXPECT_EQ(Window.minimumSize(), Client);
  EXPECT_EQ(Window.maximumSize(), Client);
  EXPECT_EQ(Window.pos(), QPoint(Design.Left, Design.Top));
  EXPECT_TRUE(Window.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(Window.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(Window.palette().color(QPalette::Window), Window.palette().color(QPalette::Button));
  EXPECT_EQ(Window.font().pixelSize(), 13);
  EXPECT_EQ(Window.CheckBox2->font().pixelSize(), 13);
}

TEST_F(WindowControlsTest, ControlsStartInTheirDesignedState) {
  TForm1& Window = MakeForm();
  EXPECT_EQ(Window.Combo2->currentIndex(), -1);
  // The open month list shows every month.
  EXPECT_EQ(Window.Combo2->maxVisibleItems(), static_cast<int>(Design.Control(IdCombo2).Items.size()));
  EXPECT_EQ(Window.SpinEdit1->Value(), Design.InitialYear);
  EXPECT_EQ(Window.SpinEdit1->MinValue(), YearFieldRules.MinValue);
  EXPECT_EQ(Window.SpinEdit1->MaxValue(), YearFieldRules.MaxValue);
  EXPECT_EQ(Window.SpinEdit1->MaxLength(), YearFieldRules.MaxLength);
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
  const auto Described = [this](std::size_t Position) {
    return Form->findChild<QWidget*>(Text(Design.Control(Form1TabOrder[Position % Form1TabOrder.size()]).Name));
  };
  EXPECT_EQ(QApplication::focusWidget(), Described(0));
  // Through every control of the tab order and back to the first.
  for (std::size_t Position = 1; Position <= Form1TabOrder.size(); ++Position) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Described(Position))
        << QApplication::focusWidget()->objectName().toStdString();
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
  const int Notice = Design.NoticeWidth;
  EXPECT_EQ(Window.StatusBar1->Panel(0).Width, Notice);
  EXPECT_TRUE(Window.StatusBar1->Panel(0).Text.contains("Norvane"));
  EXPECT_EQ(Window.StatusBar1->Panel(1).Text.toStdString(), MakerSiteAddress);
  // The last panel fills the bar whatever its own width.
  const TPlace& Bar = Design.Control(IdStatusBar1).Place;
  EXPECT_EQ(Window.StatusBar1->PanelRect(0), QRect(0, 0, Notice, Bar.Height));
  EXPECT_EQ(Window.StatusBar1->PanelRect(1), QRect(Notice, 0, Bar.Width - Notice, Bar.Height));
  EXPECT_EQ(Window.StatusBar1->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(WindowControlsTest, BannerAndWeekendTileAreTheirPictures) {
  TForm1& Window = MakeForm();
  EXPECT_EQ(Window.Image1->toolTip(), Text(Design.Control(IdImage1).Hint));
  EXPECT_EQ(Window.Image1->cursor().shape(), Qt::PointingHandCursor);
  // Each picture control is the size of its bitmap.
  const TBitmap& Banner = Window.Image1->Picture();
  EXPECT_EQ(Banner.Width(), Design.Control(IdImage1).Place.Width);
  EXPECT_EQ(Banner.Height(), Design.Control(IdImage1).Place.Height);
  EXPECT_EQ(Banner.PixelFormat(), TPixelFormat::pf24bit);

  const TBitmap& Tile = Window.Image2->Picture();
  ASSERT_EQ(Tile.Width(), Design.Control(IdImage2).Place.Width);
  ASSERT_EQ(Tile.Height(), Design.Control(IdImage2).Place.Height);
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
  ASSERT_EQ(Shot.size(), QSize(Design.ClientWidth, Design.ClientHeight));
  ASSERT_TRUE(Shot.save(DAYLOOM_WINDOW_SCREENSHOT));
  std::printf("Window screenshot: %s\n", DAYLOOM_WINDOW_SCREENSHOT);

  const QRect Banner = Rect(Design.Control(IdImage1).Place).intersected(Shot.rect());
  EXPECT_EQ(Shot.pixelColor(Banner.topLeft() + QPoint(2, 2)), QColor(Qt::white));
  int DarkBlue = 0;
  for (int Y = Banner.top(); Y <= Banner.bottom(); ++Y) {
    for (int X = Banner.left(); X <= Banner.right(); ++X) {
      const QColor Pixel = Shot.pixelColor(X, Y);
      DarkBlue += Pixel.blue() > 96 && Pixel.red() < 48 && Pixel.green() < 48;
    }
  }
  EXPECT_GT(DarkBlue, 500) << "the banner's letters";
  // Between the banner and the first group box.
  const int Between = (Banner.bottom() + Design.Control(IdGroupBox1).Place.Top) / 2;
  EXPECT_EQ(Shot.pixelColor(4, Between), Form->palette().color(QPalette::Button));
}

}  // namespace
