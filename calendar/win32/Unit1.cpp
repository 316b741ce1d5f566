#include "calendar/win32/Unit1.h"

#include <commctrl.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calendar/engine/calendar_file.h"
#include "calendar/engine/names.h"
#include "calendar/form/calendar_sources.h"
#include "calendar/form/instance_message.h"
#include "calendar/form/window_description.h"
#include "calendar/form/year_field.h"
#include "calendar/win32/calendars_dialog.h"
#include "calendar/win32/controls.h"
#include "calendar/win32/dialogs.h"
#include "calendar/win32/drop_target.h"
#include "calendar/win32/password_dialogs.h"
#include "calendar/win32/pictures.h"
#include "calendar/win32/single_instance.h"
#include "calendar/win32/spin_edit.h"
#include "platform/regional_names.h"
#include "platform/windows/wide_text.h"

namespace {

// Posted on each activation; FormActivate runs from it once the
// activation is over, so that a message box it shows never opens inside it.
constexpr UINT WM_FORM_ACTIVATED = WM_APP + 1;

constexpr DWORD FormStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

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

// The banner and the status bar: the hand pointer over them.
bool IsLink(HWND Control) {
  const int Id = GetDlgCtrlID(Control);
  return std::ranges::any_of(Form1Description.Controls,
                             [Id](const TControlDescription& Each) { return Each.Link && Each.Id == Id; });
}

bool IsPushButton(HWND Control) {
  char ClassName[16] = "";
  GetClassNameA(Control, ClassName, sizeof ClassName);
  const LONG_PTR Type = GetWindowLongPtrA(Control, GWL_STYLE) & BS_TYPEMASK;
  return lstrcmpiA(ClassName, "Button") == 0 && (Type == BS_PUSHBUTTON || Type == BS_DEFPUSHBUTTON);
}

}  // namespace

TForm1::TForm1(HINSTANCE Instance, TEventReader Reader, TKeyring Keyring)
    : FTile(MakeWeekendTile()),
      FDropTarget(std::make_unique<TDropTarget>(
          [this](const std::vector<std::string>& Items) { return !DroppedCalendars(Items).empty(); },
          [this](const std::vector<std::string>& Items) { return FLogic.DropCalendars(Items); })),
      FLogic(*this, Reader, std::move(Keyring)) {
  RegisterForm1Class(Instance, WindowProc);
  // The designed client area at the designed place, not centred; a fixed
  // border, a minimize box and no maximize box.
  RECT Outer{0, 0, Form1Description.ClientWidth, Form1Description.ClientHeight};
  AdjustWindowRectEx(&Outer, FormStyle, FALSE, 0);
  CreateWindowExA(0, Form1ClassName, std::string(Form1Description.Caption).c_str(), FormStyle, Form1Description.Left,
                  Form1Description.Top, Outer.right - Outer.left, Outer.bottom - Outer.top, nullptr, nullptr, Instance,
                  this);
  FFont = CreateWindowFont();
  CreateControls();
  // Calendar files and addresses dragged onto the window: through OLE
  // where the thread has it (the program), else files as WM_DROPFILES.
  DragAcceptFiles(FHandle, TRUE);
  FDropTargetRegistered = RegisterDragDrop(FHandle, FDropTarget.get()) == S_OK;
  FLogic.FormCreate();
}

TForm1::~TForm1() {
  if (FDropTargetRegistered) RevokeDragDrop(FHandle);
  if (IsWindow(FHandle)) DestroyWindow(FHandle);
  FSpinEdit1.reset();
  DeleteObject(FFont);
  DeleteObject(FBanner);
  DeleteObject(FTileHandle);
}

IDropTarget& TForm1::DropTarget() const { return *FDropTarget; }

void TForm1::Show(int CmdShow) {
  ShowWindow(FHandle, CmdShow);
  UpdateWindow(FHandle);
}

void TForm1::CreateControls() {
  const HINSTANCE Instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(FHandle, GWLP_HINSTANCE));
  HWND Tooltips = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                  CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, FHandle, nullptr, Instance, nullptr);
  // The dialog keys take the tab order from the order of creation: first
  // the controls of the tab order, then the others, the group boxes last,
  // so that they lie beneath the controls they frame.
  for (TControlId Id : Form1TabOrder) MakeControl(Form1Description.Control(Id), Tooltips);
  for (const TControlDescription& Described : Form1Description.Controls) {
    if (Described.TabOrder == NotATabStop && Described.Kind != TControlKind::GroupBox)
      MakeControl(Described, Tooltips);
  }
  for (const TControlDescription& Described : Form1Description.Controls) {
    if (Described.Kind == TControlKind::GroupBox) MakeControl(Described, Tooltips);
  }

  FBanner = static_cast<HBITMAP>(LoadImageA(Instance, BannerResource, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  SendMessageA(Control(IdImage1), STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(FBanner));
  FTileHandle = BitmapHandle(FTile);
  SendMessageA(Control(IdImage2), STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(FTileHandle));

  FFocused = Control(Form1TabOrder.front());
}

void TForm1::MakeControl(const TControlDescription& Described, HWND Tooltips) {
  // A group box's controls are the window's children, as in a dialog.
  const TPlace Place = Form1Description.PlaceInWindow(Described);
  const std::string Caption(Described.Caption);
  const TControlId Id = Described.Id;
  DWORD Style = Described.Visible ? WS_VISIBLE : 0;
  if (Described.TabOrder != NotATabStop) Style |= WS_TABSTOP;
  // The first control of the tab order starts the dialog keys' one group.
  if (Described.TabOrder == 0) Style |= WS_GROUP;
  switch (Described.Kind) {
    case TControlKind::Picture:
      CreateControl(FHandle, "STATIC", "", Style | SS_BITMAP | (Described.Link ? SS_NOTIFY : 0), Place, Id, FFont);
      break;
    case TControlKind::GroupBox:
      CreateControl(FHandle, "BUTTON", Caption.c_str(), Style | BS_GROUPBOX, Place, Id, FFont);
      break;
    case TControlKind::DropDownList:
      CreateDropDownList(FHandle, Style, Place, Id, FFont, Described.Items);
      break;
    case TControlKind::SpinEdit:
      FSpinEdit1 = std::make_unique<TSpinEdit>(FHandle, Style, Place, FFont, YearFieldRules);
      FSpinEdit1->SetText(YearFieldRules.TextOf(Form1Description.InitialYear));
      break;
    case TControlKind::CheckBox:
      CreateControl(FHandle, "BUTTON", Caption.c_str(), Style | BS_AUTOCHECKBOX, Place, Id, FFont);
      break;
    case TControlKind::Panel:
      // The swatch: painted by the window, raised, in the chosen colour.
      CreateControl(FHandle, "STATIC", "", Style | SS_OWNERDRAW, Place, Id, FFont);
      break;
    case TControlKind::Button:
      CreateControl(FHandle, "BUTTON", Caption.c_str(), Style | BS_PUSHBUTTON, Place, Id, FFont);
      break;
    case TControlKind::StatusBar: {
      HWND Bar = CreateControl(FHandle, STATUSCLASSNAMEA, "", Style | CCS_NORESIZE | CCS_NOPARENTALIGN, Place, Id,
                               FFont);
      // The notice's panel, then the address's to the right end.
      int Parts[] = {Form1Description.NoticeWidth, -1};
      SendMessageA(Bar, SB_SETPARTS, std::size(Parts), reinterpret_cast<LPARAM>(Parts));
      break;
    }
  }
  if (Described.Hint.empty()) return;
  std::string Hint(Described.Hint);
  TOOLINFOA Tool{};
  Tool.cbSize = sizeof Tool;
  Tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  Tool.hwnd = FHandle;
  Tool.uId = reinterpret_cast<UINT_PTR>(Control(Id));
  Tool.lpszText = Hint.data();
  SendMessageA(Tooltips, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&Tool));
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
      const HWND Under = reinterpret_cast<HWND>(WParam);
      if (LOWORD(LParam) == HTCLIENT && IsChild(FHandle, Under) && IsLink(Under)) {
        SetCursor(LoadCursorA(nullptr, IDC_HAND));
        return TRUE;
      }
      break;
    }
    case WM_DROPFILES:
      OnDropFiles(reinterpret_cast<HDROP>(WParam));
      return 0;
    case WM_COPYDATA:
      return OnCopyData(*reinterpret_cast<const COPYDATASTRUCT*>(LParam));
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
    case IdButton6:
      if (Code == BN_CLICKED) FLogic.Run(&TFormLogic::Button6Click);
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

void TForm1::OnDropFiles(HDROP Drop) {
  const std::vector<std::string> Paths = DroppedPaths(Drop);
  DragFinish(Drop);
  FLogic.DropCalendars(Paths);
}

// Calendars from a later start of the program; the window comes to the
// front with them. They are taken once the sender has its answer: reading
// them is left to "Create and view".
LRESULT TForm1::OnCopyData(const COPYDATASTRUCT& Data) {
  if (Data.dwData != CalendarsCopyData) return FALSE;
  const std::string_view Message(static_cast<const char*>(Data.lpData), Data.cbData);
  FLogic.OpenCalendars(CalendarsOfMessage(Message));
  if (IsIconic(FHandle)) ShowWindow(FHandle, SW_RESTORE);
  SetForegroundWindow(FHandle);
  return TRUE;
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

// Set by the default window procedure in its wide form: a name beyond the
// ANSI code page keeps its letters in the title bar.
void TForm1::SetCaption(const std::string& Text) {
  const std::wstring Caption = Utf8ToWide(Text);
  DefWindowProcW(FHandle, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Caption.c_str()));
}

// The calendars are read on the window's thread, which handles no message
// meanwhile: the cursor set here stays until it is put back.
void TForm1::SetWaitCursor(bool Waiting) {
  if (Waiting) {
    FCursorBeforeWait = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  } else if (FCursorBeforeWait) {
    SetCursor(*FCursorBeforeWait);
    FCursorBeforeWait.reset();
  }
}

// A greyed button that had the focus hands it to the window, which takes
// no key meanwhile; the button takes it back once enabled again. It is
// painted at once: the window paints nothing else while it reads.
void TForm1::SetButton1Enabled(bool Enabled) {
  const HWND Button = Control(IdButton1);
  if (!Enabled) {
    FButton1HadFocus = GetFocus() == Button;
    if (FButton1HadFocus) SetFocus(FHandle);
  }
  EnableWindow(Button, Enabled ? TRUE : FALSE);
  if (Enabled && FButton1HadFocus) {
    SetFocus(Button);
    FFocused = Button;
  }
  UpdateWindow(Button);
}

void TForm1::ShowCalendarsDialog() { ::ShowCalendarsDialog(FHandle, FLogic); }

std::optional<std::string> TForm1::AskPassword(const std::string& Address) {
  return AskCalendarPassword(FHandle, Address);
}

// Looking for messages makes the system queue the input that waits for
// the window (under wine, the X server's events too); those of the keys
// and the mouse in the window's client area are taken off unhandled.
void TForm1::DiscardPendingInput() {
  MSG Message;
  while (PeekMessageW(&Message, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {
  }
  while (PeekMessageW(&Message, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE)) {
  }
}
