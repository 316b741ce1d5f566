#include "calendar/win32/Unit1.h"

#include <commctrl.h>

#include <iterator>

#include "calendar/engine/calendar_file.h"
#include "calendar/engine/names.h"
#include "calendar/form/error_box.h"
#include "calendar/form/year_field.h"
#include "calendar/win32/controls.h"
#include "calendar/win32/dialogs.h"
#include "calendar/win32/pictures.h"
#include "calendar/win32/spin_edit.h"
#include "platform/regional_names.h"

namespace {

// Posted on each activation; FormActivate runs from it once the
// activation is over, so that a message box it shows never opens inside it.
constexpr UINT WM_FORM_ACTIVATED = WM_APP + 1;

constexpr DWORD FormStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr int ClientWidth = 365;
constexpr int ClientHeight = 372;

constexpr TPlace GroupBox1Place{8, 80, 353, 65};
constexpr TPlace GroupBox2Place{8, 152, 353, 161};

const char* const MonthItems[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};
const char* const WeekStartItems[] = {"Monday", "Sunday"};

void RegisterForm1Class(HINSTANCE Instance, WNDPROC Procedure) {
  WNDCLASSEXA Class{};
  if (GetClassInfoExA(Instance, Form1ClassName, &Class)) return;
  Class.cbSize = sizeof Class;
  Class.lpfnWndProc = Procedure;
  Class.hInstance = Instance;
  Class.hIcon = LoadIconA(Instance, IconResource);
  Class.hIconSm = static_cast<HICON>(LoadImageA(Instance, IconResource, IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                GetSystemMetrics(SM_CYSMICON), 0));
  Class.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  Class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  Class.lpszClassName = Form1ClassName;
  RegisterClassExA(&Class);
}

bool IsPushButton(HWND Control) {
  char ClassName[16] = "";
  GetClassNameA(Control, ClassName, sizeof ClassName);
  const LONG_PTR Type = GetWindowLongPtrA(Control, GWL_STYLE) & BS_TYPEMASK;
  return lstrcmpiA(ClassName, "Button") == 0 && (Type == BS_PUSHBUTTON || Type == BS_DEFPUSHBUTTON);
}

}  // namespace

TForm1::TForm1(HINSTANCE Instance) : FTile(MakeWeekendTile()), FLogic(*this) {
  RegisterForm1Class(Instance, WindowProc);
  // The designed client area at the designed place, not centred; a fixed
  // border, a minimize box and no maximize box.
  RECT Outer{0, 0, ClientWidth, ClientHeight};
  AdjustWindowRectEx(&Outer, FormStyle, FALSE, 0);
  CreateWindowExA(0, Form1ClassName, ApplicationTitle, FormStyle, 188, 112, Outer.right - Outer.left,
                  Outer.bottom - Outer.top, nullptr, nullptr, Instance, this);
  FFont = CreateWindowFont();
  CreateControls();
  FLogic.FormCreate();
}

TForm1::~TForm1() {
  if (IsWindow(FHandle)) DestroyWindow(FHandle);
  FSpinEdit1.reset();
  DeleteObject(FFont);
  DeleteObject(FBanner);
  DeleteObject(FTileHandle);
}

void TForm1::Show(int CmdShow) {
  ShowWindow(FHandle, CmdShow);
  UpdateWindow(FHandle);
}

void TForm1::CreateControls() {
  const HINSTANCE Instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(FHandle, GWLP_HINSTANCE));
  // The tab order is the order of creation: "Create and view", then the
  // choices in the order they are made. The group boxes come after the
  // controls they frame, below them.
  CreateControl(FHandle, "BUTTON", "Create and view", WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON,
                {208, 319, 137, 25}, IdButton1, FFont);
  CreateDropDownList(FHandle, WithinGroup(GroupBox1Place, {64, 25, 153, 24}), IdCombo2, FFont, MonthItems,
                     static_cast<int>(std::size(MonthItems)));
  FSpinEdit1 = std::make_unique<TSpinEdit>(FHandle, WithinGroup(GroupBox1Place, {224, 24, 65, 26}), FFont,
                                           YearFieldRules);
  FSpinEdit1->SetText(YearFieldRules.TextOf(2000));
  CreateDropDownList(FHandle, WithinGroup(GroupBox2Place, {64, 25, 145, 24}), IdCombo1, FFont, WeekStartItems,
                     static_cast<int>(std::size(WeekStartItems)));
  const DWORD Box = WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
  CreateControl(FHandle, "BUTTON", "Color weekends with another color", Box,
                WithinGroup(GroupBox2Place, {64, 56, 257, 17}), IdCheckBox1, FFont);
  CreateControl(FHandle, "BUTTON", "Use localized names of days and months", Box,
                WithinGroup(GroupBox2Place, {64, 104, 273, 17}), IdCheckBox2, FFont);
  CreateControl(FHandle, "BUTTON", "Create as PDF instead of HTML", Box,
                WithinGroup(GroupBox2Place, {64, 128, 273, 17}), IdCheckBox3, FFont);
  CreateControl(FHandle, "BUTTON", "Select color...", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                WithinGroup(GroupBox2Place, {111, 76, 113, 25}), IdButton5, FFont);

  // The swatch: painted by the window, raised, in the chosen colour.
  CreateControl(FHandle, "STATIC", "", WS_VISIBLE | SS_OWNERDRAW, WithinGroup(GroupBox2Place, {80, 76, 25, 25}),
                IdPanel1, FFont);

  FBanner = static_cast<HBITMAP>(LoadImageA(Instance, BannerResource, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  HWND Image1 = CreateControl(FHandle, "STATIC", "", WS_VISIBLE | SS_BITMAP | SS_NOTIFY, {0, 0, 368, 67},
                              IdImage1, FFont);
  SendMessageA(Image1, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(FBanner));
  HWND Tip = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, FHandle, nullptr, Instance, nullptr);
  TOOLINFOA Tool{};
  Tool.cbSize = sizeof Tool;
  Tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  Tool.hwnd = FHandle;
  Tool.uId = reinterpret_cast<UINT_PTR>(Image1);
  Tool.lpszText = const_cast<char*>("Click for version information...");
  SendMessageA(Tip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&Tool));

  HWND StatusBar1 = CreateControl(FHandle, STATUSCLASSNAMEA, "", WS_VISIBLE | CCS_NORESIZE | CCS_NOPARENTALIGN,
                                  {0, 353, 365, 19}, IdStatusBar1, FFont);
  // The first panel 170 pixels wide, the second to the right end.
  int Parts[] = {170, -1};
  SendMessageA(StatusBar1, SB_SETPARTS, std::size(Parts), reinterpret_cast<LPARAM>(Parts));

  CreateControl(FHandle, "BUTTON", "For which month would you like to make a calendar?",
                WS_VISIBLE | BS_GROUPBOX, GroupBox1Place, IdGroupBox1, FFont);
  CreateControl(FHandle, "BUTTON", "Should a week start on Monday or Sunday?", WS_VISIBLE | BS_GROUPBOX,
                GroupBox2Place, IdGroupBox2, FFont);

  // Never shown: the weekend tile the PDF calendar draws, and the button
  // whose click makes the PDF calendar.
  FTileHandle = BitmapHandle(FTile);
  HWND Image2 = CreateControl(FHandle, "STATIC", "", SS_BITMAP, {16, 56, 105, 137}, IdImage2, FFont);
  SendMessageA(Image2, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(FTileHandle));
  CreateControl(FHandle, "BUTTON", "Button3", BS_PUSHBUTTON, {272, 194, 75, 25}, IdButton3, FFont);

  FFocused = Control(IdButton1);
}

LRESULT CALLBACK TForm1::WindowProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
  if (Message == WM_NCCREATE) {
    auto* Form = static_cast<TForm1*>(reinterpret_cast<CREATESTRUCTA*>(LParam)->lpCreateParams);
    Form->FHandle = Window;
    SetWindowLongPtrA(Window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(Form));
  }
  auto* Form = reinterpret_cast<TForm1*>(GetWindowLongPtrA(Window, GWLP_USERDATA));
  if (Form == nullptr) return DefWindowProcA(Window, Message, WParam, LParam);
  if (Message == WM_NCDESTROY) {
    SetWindowLongPtrA(Window, GWLP_USERDATA, 0);
    Form->FHandle = nullptr;
    return DefWindowProcA(Window, Message, WParam, LParam);
  }
  return Form->Dispatch(Message, WParam, LParam);
}

LRESULT TForm1::Dispatch(UINT Message, WPARAM WParam, LPARAM LParam) {
  switch (Message) {
    case WM_ACTIVATE:
      OnActivate(LOWORD(WParam) != WA_INACTIVE);
      return 0;
    case WM_FORM_ACTIVATED:
      FLogic.Activated();
      return 0;
    case WM_COMMAND:
      OnCommand(LOWORD(WParam), HIWORD(WParam));
      return 0;
    case WM_NOTIFY:
      return OnNotify(*reinterpret_cast<const NMHDR*>(LParam), LParam);
    case WM_DRAWITEM:
      if (WParam == IdPanel1) {
        PaintSwatch(*reinterpret_cast<const DRAWITEMSTRUCT*>(LParam));
        return TRUE;
      }
      break;
    case WM_SETCURSOR: {
      // The banner and the status bar are links: the hand pointer.
      const HWND Under = reinterpret_cast<HWND>(WParam);
      if (LOWORD(LParam) == HTCLIENT && (Under == Control(IdImage1) || Under == Control(IdStatusBar1))) {
        SetCursor(LoadCursorA(nullptr, IDC_HAND));
        return TRUE;
      }
      break;
    }
    case WM_SETTINGCHANGE:
      // The user's regional names may have changed.
      SetRegionalNames(ReadSystemRegionalNames());
      break;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcA(FHandle, Message, WParam, LParam);
}

void TForm1::OnActivate(bool Active) {
  // The focus comes back to the control that had it, not to the window.
  if (!Active) {
    const HWND Focused = GetFocus();
    if (Focused != nullptr && IsChild(FHandle, Focused)) FFocused = Focused;
    return;
  }
  if (!IsIconic(FHandle)) SetFocus(FFocused);
  PostMessageA(FHandle, WM_FORM_ACTIVATED, 0, 0);
}

void TForm1::OnCommand(int Id, int Code) {
  switch (Id) {
    case IDOK: {
      // Enter, which the dialog keys send as IDOK: the button with the
      // focus clicks; there is no default button.
      const HWND Focused = GetFocus();
      if (Focused != nullptr && IsChild(FHandle, Focused) && IsPushButton(Focused))
        SendMessageA(Focused, BM_CLICK, 0, 0);
      return;
    }
    case IdCombo1:
      // Sent for the user's choice only, never for CB_SETCURSEL.
      if (Code == CBN_SELCHANGE) FLogic.Run(&TFormLogic::Combo1Change);
      return;
    case IdCheckBox2:
      if (Code == BN_CLICKED) FLogic.Run(&TFormLogic::CheckBox2Click);
      return;
    case IdButton1:
      if (Code == BN_CLICKED) FLogic.Run(&TFormLogic::Button1Click);
      return;
    case IdButton3:
      if (Code == BN_CLICKED) FLogic.Run(&TFormLogic::Button3Click);
      return;
    case IdButton5:
      if (Code == BN_CLICKED) FLogic.Run(&TFormLogic::Button5Click);
      return;
    case IdImage1:
      if (Code == STN_CLICKED) FLogic.Run(&TFormLogic::Image1Click);
      return;
    default:
      return;
  }
}

LRESULT TForm1::OnNotify(const NMHDR& Header, LPARAM LParam) {
  if (Header.idFrom == IdStatusBar1 && Header.code == NM_CLICK) {
    FLogic.Run(&TFormLogic::StatusBar1Click);
    return 0;
  }
  if (Header.idFrom == IdSpinEdit1Arrows && Header.code == UDN_DELTAPOS) {
    FSpinEdit1->Step(reinterpret_cast<const NMUPDOWN*>(LParam)->iDelta);
    return TRUE;  // the up-down control keeps no number of its own
  }
  return 0;
}

void TForm1::PaintSwatch(const DRAWITEMSTRUCT& Item) const {
  RECT Area = Item.rcItem;
  const HBRUSH Fill = FSwatchColor ? CreateSolidBrush(*FSwatchColor) : GetSysColorBrush(COLOR_BTNFACE);
  FillRect(Item.hDC, &Area, Fill);
  if (FSwatchColor) DeleteObject(Fill);
  DrawEdge(Item.hDC, &Area, BDR_RAISEDINNER, BF_RECT);
}

HWND TForm1::Box(TCheckBox Which) const {
  switch (Which) {
    case TCheckBox::CheckBox1: return Control(IdCheckBox1);
    case TCheckBox::CheckBox2: return Control(IdCheckBox2);
    case TCheckBox::CheckBox3: return Control(IdCheckBox3);
  }
  return Control(IdCheckBox1);
}

int TForm1::MonthIndex() const { return static_cast<int>(SendMessageA(Control(IdCombo2), CB_GETCURSEL, 0, 0)); }

void TForm1::SetMonthIndex(int Index) { SendMessageA(Control(IdCombo2), CB_SETCURSEL, Index, 0); }

std::string TForm1::YearText() const { return FSpinEdit1->Text(); }

void TForm1::SetYearText(const std::string& Text) { FSpinEdit1->SetText(Text); }

int TForm1::WeekStartIndex() const { return static_cast<int>(SendMessageA(Control(IdCombo1), CB_GETCURSEL, 0, 0)); }

void TForm1::SetWeekStartIndex(int Index) { SendMessageA(Control(IdCombo1), CB_SETCURSEL, Index, 0); }

bool TForm1::Checked(TCheckBox Which) const {
  return SendMessageA(Box(Which), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// BM_SETCHECK sends no notification: the form logic runs the handler.
void TForm1::SetChecked(TCheckBox Which, bool Ticked) {
  SendMessageA(Box(Which), BM_SETCHECK, Ticked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void TForm1::SetSwatchColor(int Color) {
  FSwatchColor = static_cast<COLORREF>(Color);
  InvalidateRect(Control(IdPanel1), nullptr, TRUE);
}

void TForm1::SetStatusTexts(const std::string& Notice, const std::string& Address) {
  SendMessageA(Control(IdStatusBar1), SB_SETTEXTA, 0, reinterpret_cast<LPARAM>(Notice.c_str()));
  SendMessageA(Control(IdStatusBar1), SB_SETTEXTA, 1, reinterpret_cast<LPARAM>(Address.c_str()));
}

bool TForm1::InformationOkCancel(const std::string& Caption, const std::string& Text) {
  return ShowInformationOkCancel(FHandle, Caption, Text);
}

void TForm1::ErrorBox(const std::string& Caption, const std::string& Text) { ShowErrorBox(FHandle, Caption, Text); }

std::optional<int> TForm1::PickColor(int Initial) { return ExecuteColorDialog(FHandle, Initial); }

// As the button's click does: the PDF maker runs inside the error wrapper.
void TForm1::ClickButton3() { FLogic.Run(&TFormLogic::Button3Click); }

TBitmap& TForm1::WeekendTile() { return FTile; }
