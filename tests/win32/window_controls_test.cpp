// The Win32 window as designed: every control's window class, style, place,
// text, items and font, the tab order and first focus, and the window's
// fixed size and place. The window is made in this process and never
// becomes active, so nothing is read from or written to the registry.

#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/engine/product.h"
#include "calendar/form/form_logic.h"
#include "calendar/win32/Unit1.h"

namespace {

struct ControlCase {
  TControlId Id;
  const char* ClassName;
  LONG_PTR Style;  // the bits the control must have (besides WS_CHILD)
  RECT Place;      // left, top, right, bottom within the window's client area
  const char* Text;  // nullptr: a control without a caption of its own
  bool Shown;
};

// A group box's controls are the window's children, placed by the group
// box's corner: GroupBox1 at (8, 80), GroupBox2 at (8, 152).
constexpr RECT InGroup1(int Left, int Top, int Width, int Height) {
  return {8 + Left, 80 + Top, 8 + Left + Width, 80 + Top + Height};
}
constexpr RECT InGroup2(int Left, int Top, int Width, int Height) {
  return {8 + Left, 152 + Top, 8 + Left + Width, 152 + Top + Height};
}
constexpr RECT At(int Left, int Top, int Width, int Height) { return {Left, Top, Left + Width, Top + Height}; }

const ControlCase Controls[] = {
    {IdImage1, "Static", SS_BITMAP | SS_NOTIFY, At(0, 0, 368, 67), "", true},
    {IdGroupBox1, "Button", BS_GROUPBOX, At(8, 80, 353, 65), "For which month would you like to make a calendar?", true},
    {IdCombo2, "ComboBox", CBS_DROPDOWNLIST | WS_TABSTOP, InGroup1(64, 25, 153, 24), "", true},
    {IdGroupBox2, "Button", BS_GROUPBOX, At(8, 152, 353, 161), "Should a week start on Monday or Sunday?", true},
    {IdCombo1, "ComboBox", CBS_DROPDOWNLIST | WS_TABSTOP, InGroup2(64, 25, 145, 24), "", true},
    {IdCheckBox1, "Button", BS_AUTOCHECKBOX | WS_TABSTOP, InGroup2(64, 56, 257, 17), "Color weekends with another color", true},
    {IdPanel1, "Static", SS_OWNERDRAW, InGroup2(80, 76, 25, 25), "", true},
    {IdButton5, "Button", BS_PUSHBUTTON | WS_TABSTOP, InGroup2(111, 76, 113, 25), "Select color...", true},
    {IdCheckBox2, "Button", BS_AUTOCHECKBOX | WS_TABSTOP, InGroup2(64, 104, 273, 17), "Use localized names of days and months", true},
    {IdCheckBox3, "Button", BS_AUTOCHECKBOX | WS_TABSTOP, InGroup2(64, 128, 273, 17), "Create as PDF instead of HTML", true},
    {IdButton1, "Button", BS_PUSHBUTTON | WS_TABSTOP, At(208, 319, 137, 25), "Create and view", true},
    {IdStatusBar1, STATUSCLASSNAMEA, 0, At(0, 353, 365, 19), nullptr, true},
    {IdImage2, "Static", SS_BITMAP, At(16, 56, 105, 137), "", false},
    {IdButton3, "Button", BS_PUSHBUTTON, At(272, 194, 75, 25), "Button3", false},
};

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
  TForm1 Form{GetModuleHandleA(nullptr)};
  HWND Control(TControlId Id) const { return Form.Control(Id); }
};

TEST_F(WindowControlsTest, EveryControlHasItsClassStylePlaceAndText) {
  for (const ControlCase& Case : Controls) {
    SCOPED_TRACE(std::to_string(Case.Id) + " " + (Case.Text ? Case.Text : ""));
    const HWND Window = Control(Case.Id);
    ASSERT_NE(Window, nullptr);
    EXPECT_EQ(ClassOf(Window), Case.ClassName);
    const LONG_PTR Style = GetWindowLongPtrA(Window, GWL_STYLE);
    if (Case.ClassName == std::string("Button")) {
      EXPECT_EQ(Style & BS_TYPEMASK, Case.Style & BS_TYPEMASK) << "no button is the default one";
    } else if (Case.ClassName == std::string("Static")) {
      EXPECT_EQ(Style & SS_TYPEMASK, Case.Style & SS_TYPEMASK);
    }
    EXPECT_EQ(Style & Case.Style, Case.Style);
    EXPECT_TRUE(SamePlace(PlaceOf(Window), Case.Place));
    if (Case.Text != nullptr) {
      EXPECT_EQ(TextOf(Window), Case.Text);
    }
    EXPECT_EQ(TextOf(Window).find('&'), std::string::npos) << "no caption has an accelerator";
    EXPECT_EQ((Style & WS_VISIBLE) != 0, Case.Shown);
  }
}

TEST_F(WindowControlsTest, TheYearFieldIsAnEditWithSpinButtonsInItsPlace) {
  const HWND Edit = Control(IdSpinEdit1);
  const HWND Arrows = Control(IdSpinEdit1Arrows);
  EXPECT_EQ(ClassOf(Edit), "Edit");
  EXPECT_EQ(ClassOf(Arrows), UPDOWN_CLASSA);
  EXPECT_EQ(reinterpret_cast<HWND>(SendMessageA(Arrows, UDM_GETBUDDY, 0, 0)), Edit);
  RECT Both{};
  const RECT EditPlace = PlaceOf(Edit);
  const RECT ArrowsPlace = PlaceOf(Arrows);
  UnionRect(&Both, &EditPlace, &ArrowsPlace);
  EXPECT_TRUE(SamePlace(Both, InGroup1(224, 24, 65, 26)));
  EXPECT_EQ(TextOf(Edit), "2000");
  EXPECT_EQ(SendMessageA(Edit, EM_GETLIMITTEXT, 0, 0), 4);
}

TEST_F(WindowControlsTest, ListsHoldTheirItemsWithNothingSelected) {
  EXPECT_EQ(ItemsOf(Control(IdCombo2)),
            (std::vector<std::string>{"January", "February", "March", "April", "May", "June", "July", "August",
                                      "September", "October", "November", "December"}));
  EXPECT_EQ(ItemsOf(Control(IdCombo1)), (std::vector<std::string>{"Monday", "Sunday"}));
  EXPECT_EQ(SendMessageA(Control(IdCombo2), CB_GETCURSEL, 0, 0), CB_ERR);
  EXPECT_EQ(SendMessageA(Control(IdCombo1), CB_GETCURSEL, 0, 0), CB_ERR);
  // The open month list shows all twelve rows.
  EXPECT_EQ(SendMessageA(Control(IdCombo2), CB_GETMINVISIBLE, 0, 0), 12);
  for (TControlId Box : {IdCheckBox1, IdCheckBox2, IdCheckBox3})
    EXPECT_EQ(SendMessageA(Control(Box), BM_GETCHECK, 0, 0), BST_UNCHECKED);
}

TEST_F(WindowControlsTest, EveryControlWithTextIsSetInTheWindowFont) {
  const TControlId WithText[] = {IdGroupBox1, IdCombo2,    IdSpinEdit1, IdGroupBox2, IdCombo1,
                                 IdCheckBox1, IdButton5,   IdCheckBox2, IdCheckBox3, IdButton1,
                                 IdStatusBar1, IdButton3};
  for (TControlId Id : WithText) {
    SCOPED_TRACE(std::to_string(Id));
    LOGFONTA Font{};
    const auto Handle = reinterpret_cast<HFONT>(SendMessageA(Control(Id), WM_GETFONT, 0, 0));
    ASSERT_NE(GetObjectA(Handle, sizeof Font, &Font), 0);
    EXPECT_EQ(Font.lfHeight, -13);
    EXPECT_STREQ(Font.lfFaceName, "MS Sans Serif");
  }
}

TEST_F(WindowControlsTest, WindowHasItsFixedSizePlaceAndBorder) {
  RECT Client{};
  GetClientRect(Form.Handle(), &Client);
  EXPECT_EQ(Client.right, 365);
  EXPECT_EQ(Client.bottom, 372);
  RECT Outer{};
  GetWindowRect(Form.Handle(), &Outer);
  EXPECT_EQ(Outer.left, 188);
  EXPECT_EQ(Outer.top, 112);
  const LONG_PTR Style = GetWindowLongPtrA(Form.Handle(), GWL_STYLE);
  EXPECT_TRUE(Style & WS_MINIMIZEBOX);
  EXPECT_TRUE(Style & WS_SYSMENU);
  EXPECT_FALSE(Style & WS_MAXIMIZEBOX);
  EXPECT_FALSE(Style & WS_THICKFRAME) << "a fixed border";
  EXPECT_EQ(TextOf(Form.Handle()), "Dayloom");
}

TEST_F(WindowControlsTest, PicturesStatusBarAndTooltipAreInPlace) {
  EXPECT_EQ(BitmapSize(Control(IdImage1)).cx, 368);
  EXPECT_EQ(BitmapSize(Control(IdImage1)).cy, 67);
  EXPECT_EQ(BitmapSize(Control(IdImage2)).cx, 105);
  EXPECT_EQ(BitmapSize(Control(IdImage2)).cy, 137);

  const HWND StatusBar1 = Control(IdStatusBar1);
  int Parts[4] = {};
  ASSERT_EQ(SendMessageA(StatusBar1, SB_GETPARTS, 4, reinterpret_cast<LPARAM>(Parts)), 2);
  EXPECT_EQ(Parts[0], 170);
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
  EXPECT_STREQ(TipText, "Click for version information...");
}

TEST_F(WindowControlsTest, BannerAndStatusBarShowTheHandPointer) {
  const HCURSOR Hand = LoadCursorA(nullptr, IDC_HAND);
  for (TControlId Link : {IdImage1, IdStatusBar1}) {
    SetCursor(nullptr);
    SendMessageA(Form.Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(Control(Link)),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(GetCursor(), Hand) << Link;
  }
  SetCursor(nullptr);
  SendMessageA(Form.Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(Control(IdButton1)),
               MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  EXPECT_NE(GetCursor(), Hand);
}

TEST_F(WindowControlsTest, TabGoesThroughTheChoicesFromCreateAndView) {
  // Shown without activating, the window has no focus yet; the focus it
  // gets on activation is Create and view's.
  ShowWindow(Form.Handle(), SW_SHOWNOACTIVATE);
  SendMessageA(Form.Handle(), WM_ACTIVATE, WA_ACTIVE, 0);
  EXPECT_EQ(GetFocus(), Control(IdButton1));
  const TControlId Expected[] = {IdCombo2,    IdSpinEdit1, IdCombo1,  IdCheckBox1,
                                 IdCheckBox2, IdCheckBox3, IdButton5, IdButton1};
  HWND At = Control(IdButton1);
  for (TControlId Next : Expected) {
    At = GetNextDlgTabItem(Form.Handle(), At, FALSE);
    EXPECT_EQ(GetDlgCtrlID(At), Next);
  }
}

}  // namespace
