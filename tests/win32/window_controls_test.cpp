// The Win32 window as its description has it: every control's window
// class, style, place, text, items and font, the tab order and first focus,
// and the window's fixed size and place. The window is made in this process and never
// becomes active, so nothing is written to the registry; it starts
// without a kept list of calendars.

#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "calendar/engine/product.h"
#include "calendar/form/form_logic.h"
#include "calendar/form/window_description.h"
#include "calendar/form/year_field.h"
#include "calendar/win32/Unit1.h"
#include "tests/support/fresh_settings.h"

namespace {

const TWindowDescription& Design = Form1Description;

// The window class and the style bits (besides WS_CHILD) each kind of
// control is made of; the year field's is its edit control's.
struct TWin32Kind {
  const char* ClassName;
  LONG_PTR Style;
};

TWin32Kind Win32KindOf(const TControlDescription& Control) {
  switch (Control.Kind) {
    case TControlKind::Picture: return {"Static", SS_BITMAP | (Control.Link ? SS_NOTIFY : 0)};
    case TControlKind::GroupBox: return {"Button", BS_GROUPBOX};
    case TControlKind::DropDownList: return {"ComboBox", CBS_DROPDOWNLIST};
    case TControlKind::SpinEdit: return {"Edit", ES_AUTOHSCROLL};
    case TControlKind::CheckBox: return {"Button", BS_AUTOCHECKBOX};
    case TControlKind::Panel: return {"Static", SS_OWNERDRAW};
    case TControlKind::Button: return {"Button", BS_PUSHBUTTON};
    case TControlKind::StatusBar: return {STATUSCLASSNAMEA, 0};
  }
  return {"", 0};
}

// A group box's controls are the window's children, placed by the group
// box's corner: left, top, right, bottom within the window's client area.
RECT DesignedRect(TControlId Id) {
  const TPlace Place = Design.PlaceInWindow(Design.Control(Id));
  return {Place.Left, Place.Top, Place.Left + Place.Width, Place.Top + Place.Height};
}

std::string ClassOf(HWND Window) {
  char Name[64] = "";
  GetClassNameA(Window, Name, sizeof Name);
  return Name;
}

std::string TextOf(HWND Window) {
  char Text[128] = "";
  GetWindowTextA(Window, Text, sizeof Text);
  return Text;
}

// Where Window lies within its parent's client area.
RECT PlaceOf(HWND Window) {
  RECT Place{};
  GetWindowRect(Window, &Place);
  MapWindowPoints(nullptr, GetParent(Window), reinterpret_cast<POINT*>(&Place), 2);
  return Place;
}

std::vector<std::string> ItemsOf(HWND Combo) {
  std::vector<std::string> Items;
  const auto Count = SendMessageA(Combo, CB_GETCOUNT, 0, 0);
  for (LRESULT I = 0; I < Count; ++I) {
    char Item[64] = "";
    SendMessageA(Combo, CB_GETLBTEXT, static_cast<WPARAM>(I), reinterpret_cast<LPARAM>(Item));
    Items.emplace_back(Item);
  }
  return Items;
}

SIZE BitmapSize(HWND Picture) {
  BITMAP Bitmap{};
  const auto Handle = reinterpret_cast<HBITMAP>(SendMessageA(Picture, STM_GETIMAGE, IMAGE_BITMAP, 0));
  if (Handle == nullptr || GetObjectA(Handle, sizeof Bitmap, &Bitmap) == 0) return {};
  return {Bitmap.bmWidth, Bitmap.bmHeight};
}

// Where the control with Id lies; the year field's edit control and its
// spin buttons together take its place.
RECT FullPlaceOf(HWND Form, TControlId Id) {
  RECT Place = PlaceOf(GetDlgItem(Form, Id));
  if (Id != IdSpinEdit1) return Place;
  const RECT Arrows = PlaceOf(GetDlgItem(Form, IdSpinEdit1Arrows));
  UnionRect(&Place, &Place, &Arrows);
  return Place;
}

::testing::AssertionResult SamePlace(const RECT& Actual, const RECT& Expected) {
  if (EqualRect(&Actual, &Expected)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "at (" << Actual.left << ", " << Actual.top << ") "
                                       << Actual.right - Actual.left << " x " << Actual.bottom - Actual.top
                                       << ", designed (" << Expected.left << ", " << Expected.top << ") "
                                       << Expected.right - Expected.left << " x " << Expected.bottom - Expected.top;
}

class WindowControlsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const INITCOMMONCONTROLSEX Classes{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&Classes);
  }
  testing_support::FreshSettings Settings;
  TForm1 Form{GetModuleHandleA(nullptr)};
  HWND Control(TControlId Id) const { return Form.Control(Id); }
};

TEST_F(WindowControlsTest, EveryControlHasItsClassStylePlaceAndText) {
  for (const TControlDescription& Case : Design.Controls) {
    SCOPED_TRACE(std::string(Case.Name));
    const TWin32Kind Kind = Win32KindOf(Case);
    const HWND Window = Control(Case.Id);
    ASSERT_NE(Window, nullptr);
    EXPECT_EQ(ClassOf(Window), Kind.ClassName);
    const LONG_PTR Style = GetWindowLongPtrA(Window, GWL_STYLE);
    if (Kind.ClassName == std::string("Button")) {
      EXPECT_EQ(Style & BS_TYPEMASK, Kind.Style & BS_TYPEMASK) << "no button is the default one";
    } else if (Kind.ClassName == std::string("Static")) {
      EXPECT_EQ(Style & SS_TYPEMASK, Kind.Style & SS_TYPEMASK);
    }
    EXPECT_EQ(Style & Kind.Style, Kind.Style);
    EXPECT_EQ((Style & WS_TABSTOP) != 0, Case.TabOrder != NotATabStop);
    EXPECT_TRUE(SamePlace(FullPlaceOf(Form.Handle(), Case.Id), DesignedRect(Case.Id)));
    // The status bar's text is its first panel's; the year field's, the year.
    if (Case.Kind == TControlKind::SpinEdit) {
      EXPECT_EQ(TextOf(Window), std::to_string(Design.InitialYear));
    } else if (Case.Kind != TControlKind::StatusBar) {
      EXPECT_EQ(TextOf(Window), Case.Caption);
    }
    EXPECT_EQ(TextOf(Window).find('&'), std::string::npos) << "no caption has an accelerator";
    EXPECT_EQ((Style & WS_VISIBLE) != 0, Case.Visible);
  }
}

TEST_F(WindowControlsTest, TheYearFieldsEditHasItsSpinButtonsAndLimit) {
  const HWND Edit = Control(IdSpinEdit1);
  const HWND Arrows = Control(IdSpinEdit1Arrows);
  EXPECT_EQ(ClassOf(Arrows), UPDOWN_CLASSA);
  EXPECT_EQ(reinterpret_cast<HWND>(SendMessageA(Arrows, UDM_GETBUDDY, 0, 0)), Edit);
  EXPECT_EQ((GetWindowLongPtrA(Arrows, GWL_STYLE) & WS_VISIBLE) != 0, Design.Control(IdSpinEdit1).Visible);
  EXPECT_EQ(SendMessageA(Edit, EM_GETLIMITTEXT, 0, 0), YearFieldRules.MaxLength);
}

TEST_F(WindowControlsTest, ListsHoldTheirItemsWithNothingSelectedAndNoBoxIsTicked) {
  for (const TControlDescription& Case : Design.Controls) {
    SCOPED_TRACE(std::string(Case.Name));
    const HWND Window = Control(Case.Id);
    if (Case.Kind == TControlKind::DropDownList) {
      EXPECT_EQ(ItemsOf(Window), std::vector<std::string>(Case.Items.begin(), Case.Items.end()));
      EXPECT_EQ(SendMessageA(Window, CB_GETCURSEL, 0, 0), CB_ERR);
      // The open list shows every item.
      EXPECT_EQ(SendMessageA(Window, CB_GETMINVISIBLE, 0, 0), static_cast<LRESULT>(Case.Items.size()));
    } else if (Case.Kind == TControlKind::CheckBox) {
      EXPECT_EQ(SendMessageA(Window, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    }
  }
}

TEST_F(WindowControlsTest, EveryControlWithTextIsSetInTheWindowFont) {
  for (const TControlDescription& Case : Design.Controls) {
    if (Case.Kind == TControlKind::Picture || Case.Kind == TControlKind::Panel) continue;
    SCOPED_TRACE(std::string(Case.Name));
    LOGFONTA Font{};
    const auto Handle = reinterpret_cast<HFONT>(SendMessageA(Control(Case.Id), WM_GETFONT, 0, 0));
    ASSERT_NE(GetObjectA(Handle, sizeof Font, &Font), 0);
    EXPECT_EQ(Font.lfHeight, -13);
    EXPECT_STREQ(Font.lfFaceName, "MS Sans Serif");
  }
}

TEST_F(WindowControlsTest, WindowHasItsFixedSizePlaceAndBorder) {
  RECT Client{};
  GetClientRect(Form.Handle(), &Client);
  EXPECT_EQ(Client.right, Design.ClientWidth);
  EXPECT_EQ(Client.bottom, Design.ClientHeight);
  RECT Outer{};
  GetWindowRect(Form.Handle(), &Outer);
  EXPECT_EQ(Outer.left, Design.Left);
  EXPECT_EQ(Outer.top, Design.Top);
  const LONG_PTR Style = GetWindowLongPtrA(Form.Handle(), GWL_STYLE);
  EXPECT_TRUE(Style & WS_MINIMIZEBOX);
  EXPECT_TRUE(Style & WS_SYSMENU);
  EXPECT_FALSE(Style & WS_MAXIMIZEBOX);
  EXPECT_FALSE(Style & WS_THICKFRAME) << "a fixed border";
  EXPECT_EQ(TextOf(Form.Handle()), Design.Caption);
}

TEST_F(WindowControlsTest, PicturesStatusBarAndTooltipAreInPlace) {
  // Each picture control is the size of its bitmap.
  for (TControlId Picture : {IdImage1, IdImage2}) {
    EXPECT_EQ(BitmapSize(Control(Picture)).cx, Design.Control(Picture).Place.Width) << Picture;
    EXPECT_EQ(BitmapSize(Control(Picture)).cy, Design.Control(Picture).Place.Height) << Picture;
  }

  const HWND StatusBar1 = Control(IdStatusBar1);
  int Parts[4] = {};
  ASSERT_EQ(SendMessageA(StatusBar1, SB_GETPARTS, 4, reinterpret_cast<LPARAM>(Parts)), 2);
  EXPECT_EQ(Parts[0], Design.NoticeWidth);
  EXPECT_EQ(Parts[1], -1) << "the second panel reaches the right end";
  char Text[128] = "";
  SendMessageA(StatusBar1, SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(Text));
  EXPECT_STREQ(Text, MakerNotice);
  SendMessageA(StatusBar1, SB_GETTEXTA, 1, reinterpret_cast<LPARAM>(Text));
  EXPECT_STREQ(Text, MakerSiteAddress);

  // The banner's tooltip, in the tooltip window the window owns.
  HWND Tip = nullptr;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND Window, LPARAM Found) {
        if (ClassOf(Window) != TOOLTIPS_CLASSA) return TRUE;
        *reinterpret_cast<HWND*>(Found) = Window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&Tip));
  ASSERT_NE(Tip, nullptr);
  ASSERT_EQ(GetWindow(Tip, GW_OWNER), Form.Handle());
  char TipText[80] = "";
  TOOLINFOA Tool{};
  Tool.cbSize = sizeof Tool;
  Tool.hwnd = Form.Handle();
  Tool.uId = reinterpret_cast<UINT_PTR>(Control(IdImage1));
  Tool.lpszText = TipText;
  SendMessageA(Tip, TTM_GETTEXTA, sizeof TipText, reinterpret_cast<LPARAM>(&Tool));
  EXPECT_EQ(TipText, Design.Control(IdImage1).Hint);
}

TEST_F(WindowControlsTest, TheLinksAndOnlyTheyShowTheHandPointer) {
  const HCURSOR Hand = LoadCursorA(nullptr, IDC_HAND);
  for (const TControlDescription& Case : Design.Controls) {
    SetCursor(nullptr);
    SendMessageA(Form.Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(Control(Case.Id)),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(GetCursor() == Hand, Case.Link) << Case.Name;
  }
}

TEST_F(WindowControlsTest, TabGoesThroughTheChoicesFromCreateAndView) {
  // Shown without activating, the window has no focus yet; the focus it
  // gets on activation is Create and view's.
  ShowWindow(Form.Handle(), SW_SHOWNOACTIVATE);
  SendMessageA(Form.Handle(), WM_ACTIVATE, WA_ACTIVE, 0);
  EXPECT_EQ(GetFocus(), Control(Form1TabOrder.front()));
  // Through every control of the tab order and back to the first.
  HWND At = GetFocus();
  for (std::size_t Position = 1; Position <= Form1TabOrder.size(); ++Position) {
    At = GetNextDlgTabItem(Form.Handle(), At, FALSE);
    EXPECT_EQ(GetDlgCtrlID(At), Form1TabOrder[Position % Form1TabOrder.size()]);
  }
}

}  // namespace
