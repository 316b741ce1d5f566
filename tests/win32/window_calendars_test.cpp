// Calendars on the Win32 window: files dropped on it as a program without
// OLE drops them (WM_DROPFILES with a wide file list), files and addresses
// dragged through OLE as Explorer and browsers drag them (data objects
// made by OLE from the clipboard), and their names in the title. What the
// form logic decides about them is tested with it (tests/form). Each test
// starts without a kept list of calendars, which they all join.

#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>
#include <shlobj.h>

#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calendar/form/instance_message.h"
#include "calendar/win32/Unit1.h"
#include "calendar/win32/single_instance.h"
#include "calendar/win32/drop_target.h"
#include "platform/shell.h"
#include "platform/windows/wide_text.h"
#include "tests/support/fresh_settings.h"
#include "tests/support/test_support.h"

namespace {

// A drop of Paths as Explorer sends it: a DROPFILES block with the wide
// paths after it, each ended by a null, the list by another. The window
// frees it with DragFinish.
HDROP DropOf(const std::vector<std::wstring>& Paths) {
  std::wstring List;
  for (const std::wstring& Path : Paths) List += Path + L'\0';
  List += L'\0';
  const SIZE_T Size = sizeof(DROPFILES) + List.size() * sizeof(wchar_t);
  const HGLOBAL Memory = GlobalAlloc(GHND, Size);
  auto* Header = static_cast<DROPFILES*>(GlobalLock(Memory));
  Header->pFiles = sizeof(DROPFILES);
  Header->fWide = TRUE;
  std::memcpy(reinterpret_cast<char*>(Header) + sizeof(DROPFILES), List.data(), List.size() * sizeof(wchar_t));
  GlobalUnlock(Memory);
  return static_cast<HDROP>(Memory);
}

HGLOBAL WideTextBlock(const std::wstring& Text) {
  const SIZE_T Size = (Text.size() + 1) * sizeof(wchar_t);
  const HGLOBAL Memory = GlobalAlloc(GMEM_MOVEABLE, Size);
  std::memcpy(GlobalLock(Memory), Text.c_str(), Size);
  GlobalUnlock(Memory);
  return Memory;
}

HGLOBAL BytesBlock(const std::string& Bytes) {
  const HGLOBAL Memory = GlobalAlloc(GMEM_MOVEABLE, Bytes.size());
  std::memcpy(GlobalLock(Memory), Bytes.data(), Bytes.size());
  GlobalUnlock(Memory);
  return Memory;
}

std::string WideBytes(const std::wstring& Text) {
  return std::string(reinterpret_cast<const char*>(Text.c_str()), (Text.size() + 1) * sizeof(wchar_t));
}

// What a drag carries, each in the format Explorer and browsers use.
struct TDragged {
  std::vector<std::wstring> Files;  // CF_HDROP, when not empty
  std::optional<std::wstring> Url;  // the shell's URL format
  std::optional<std::wstring> Text;  // CF_UNICODETEXT
  // Formats registered by name, with their bytes: as another browser or
  // wine hands them on.
  std::vector<std::pair<std::wstring, std::string>> Named = {};
  bool EmptyFileList = false;  // a CF_HDROP listing nothing, as wine makes of addresses alone
};

// A data object holding Dragged, as OLE makes one: put on the clipboard
// by Owner and read back through OLE.
IDataObject* DataObjectOf(HWND Owner, const TDragged& Dragged) {
  if (!OpenClipboard(Owner)) return nullptr;
  EmptyClipboard();
  if (!Dragged.Files.empty() || Dragged.EmptyFileList) SetClipboardData(CF_HDROP, DropOf(Dragged.Files));
  for (const auto& [Name, Bytes] : Dragged.Named)
    SetClipboardData(RegisterClipboardFormatW(Name.c_str()), BytesBlock(Bytes));
  if (Dragged.Url) SetClipboardData(UrlFormat(), WideTextBlock(*Dragged.Url));
  if (Dragged.Text) SetClipboardData(CF_UNICODETEXT, WideTextBlock(*Dragged.Text));
  CloseClipboard();
  IDataObject* Data = nullptr;
  if (OleGetClipboard(&Data) != S_OK) return nullptr;
  return Data;
}

// The title as the system keeps it and shows it in the title bar and the
// task bar, read without a message to the window.
std::string TitleOf(HWND Window) {
  std::wstring Title(256, L'\0');
  Title.resize(
      static_cast<std::size_t>(InternalGetWindowText(Window, Title.data(), static_cast<int>(Title.size()))));
  return WideToUtf8(Title);
}

class WindowCalendarsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const INITCOMMONCONTROLSEX Classes{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&Classes);
    OleInitialize(nullptr);
  }
  static void TearDownTestSuite() { OleUninitialize(); }
  void Drop(const std::vector<std::wstring>& Paths) {
    SendMessageW(Form.Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(DropOf(Paths)), 0);
  }
  testing_support::FreshSettings Settings;
  TForm1 Form{GetModuleHandleA(nullptr)};
};

TEST_F(WindowCalendarsTest, TheWindowTakesDroppedFiles) {
  EXPECT_TRUE(GetWindowLongPtrA(Form.Handle(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
}

TEST_F(WindowCalendarsTest, DroppedCalendarFilesAreAddedAndNamedInTheTitle) {
  Drop({L"C:\\Calendars\\notes.txt"});
  EXPECT_EQ(TitleOf(Form.Handle()), "Dayloom") << "nothing but calendars is taken";
  EXPECT_TRUE(Form.Logic().Calendars().empty());

  Drop({L"C:\\Calendars\\notes.txt", L"C:\\Calendars\\Family.ICS"});
  EXPECT_EQ(TitleOf(Form.Handle()), "Dayloom - Family.ICS");

  // A name beyond the ANSI code page keeps its letters, in the title and
  // in the path the reader gets; a calendar already there is not added twice.
  Drop({L"C:\\Календари\\семья.ics", L"C:\\Calendars\\Family.ICS"});
  EXPECT_EQ(TitleOf(Form.Handle()), "Dayloom - 2 calendars");
  EXPECT_EQ(Form.Logic().Calendars(),
            (std::vector<std::string>{"C:\\Calendars\\Family.ICS", "C:\\Календари\\семья.ics"}));
}

TEST_F(WindowCalendarsTest, OneCalendarWithANameBeyondTheCodePageNamesTheTitle) {
  Form.Logic().OpenCalendars({"C:\\Календари\\семья.ics"});
  EXPECT_EQ(TitleOf(Form.Handle()), "Dayloom - семья.ics");
}

TEST_F(WindowCalendarsTest, CalendarsDraggedThroughOleAreAddedAndNamedInTheTitle) {
  struct TCase {
    const char* What;
    TDragged Dragged;
    bool Taken;
    std::vector<std::string> Calendars;
    const char* Title;
  };
  const TCase Cases[] = {
      {"files from Explorer", {{L"C:\\Calendars\\notes.txt", L"C:\\Calendars\\family.ics"}, {}, {}},
       true, {"C:\\Calendars\\family.ics"}, "Dayloom - family.ics"},
      {"files that are no calendars", {{L"C:\\Calendars\\notes.txt"}, {}, {}}, false, {}, "Dayloom"},
      {"a link from a browser, its address before its text",
       {{}, L"webcal://example.org/holidays/slovenia.ics", L"Slovenian holidays"},
       true, {"webcal://example.org/holidays/slovenia.ics"}, "Dayloom - slovenia.ics"},
      {"an address selected as text, with blanks around it",
       {{}, {}, L"  https://ana:secret@example.org/team/matches.ics\r\n"},
       true, {"https://ana@example.org/team/matches.ics"}, "Dayloom - matches.ics"},
      {"two addresses on lines of text",
       {{}, {}, L"https://example.org/a.ics\r\nhttps://example.org/b.ics"},
       true, {"https://example.org/a.ics", "https://example.org/b.ics"}, "Dayloom - 2 calendars"},
      {"words", {{}, {}, L"see you at the dentist"}, false, {}, "Dayloom"},
      {"an address in a file list", {{L"https://example.org/team/matches.ics"}, {}, {}},
       true, {"https://example.org/team/matches.ics"}, "Dayloom - matches.ics"},
      {"the shell's URL in the ANSI form",
       {{}, {}, {}, {{L"UniformResourceLocator", std::string("webcal://example.org/a.ics\0", 27)}}},
       true, {"webcal://example.org/a.ics"}, "Dayloom - a.ics"},
      {"a Linux browser's link through wine: an empty file list, text/x-moz-url and _NETSCAPE_URL",
       {{}, {}, {},
        {{L"text/x-moz-url", WideBytes(L"https://example.org/holidays.ics\nholidays.ics")},
         {L"_NETSCAPE_URL", "https://example.org/holidays.ics\nholidays.ics"}},
        true},
       true, {"https://example.org/holidays.ics"}, "Dayloom - holidays.ics"},
      {"_NETSCAPE_URL alone, its title a file name",
       {{}, {}, {}, {{L"_NETSCAPE_URL", "http://127.0.0.1:8080/family.ics\nmy.ics"}}},
       true, {"http://127.0.0.1:8080/family.ics"}, "Dayloom - family.ics"},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.What);
    const testing_support::FreshSettings CaseSettings;
    TForm1 Window(GetModuleHandleA(nullptr));
    IDataObject* Data = DataObjectOf(Window.Handle(), Case.Dragged);
    ASSERT_NE(Data, nullptr);
    IDropTarget& Target = Window.DropTarget();
    const DWORD Allowed = DROPEFFECT_COPY | DROPEFFECT_LINK;
    DWORD Effect = Allowed;
    EXPECT_EQ(Target.DragEnter(Data, MK_LBUTTON, {20, 20}, &Effect), S_OK);
    EXPECT_EQ(Effect, Case.Taken ? DROPEFFECT_COPY : DROPEFFECT_NONE);
    Effect = Allowed;
    EXPECT_EQ(Target.DragOver(MK_LBUTTON, {30, 30}, &Effect), S_OK);
    EXPECT_EQ(Effect, Case.Taken ? DROPEFFECT_COPY : DROPEFFECT_NONE);
    Effect = Allowed;
    EXPECT_EQ(Target.Drop(Data, 0, {30, 30}, &Effect), S_OK);
    EXPECT_EQ(Effect, Case.Taken ? DROPEFFECT_COPY : DROPEFFECT_NONE);
    Data->Release();
    EXPECT_EQ(Window.Logic().Calendars(), Case.Calendars);
    EXPECT_EQ(TitleOf(Window.Handle()), Case.Title);
  }
}

// The reader of the test below: each read counts, and the first brings
// two clicks on "Create and view" and Enter, as a user's presses reach the
// window's queue while it reads.
int Reads = 0;
HWND ClickedWhileRead = nullptr;
bool EnabledWhileRead = true;

TEventList ReadAndPress(const TEventQuery&, const TWarningSink&) {
  if (++Reads == 1) {
    EnabledWhileRead = IsWindowEnabled(ClickedWhileRead) != FALSE;
    for (int Click = 0; Click < 2; ++Click) {
      PostMessageW(ClickedWhileRead, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
      PostMessageW(ClickedWhileRead, WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
    }
    PostMessageW(ClickedWhileRead, WM_KEYDOWN, VK_RETURN, 1);
    PostMessageW(ClickedWhileRead, WM_KEYUP, VK_RETURN, 0xC0000001);
  }
  return {};
}

bool AlwaysKnown(const std::string&) { return true; }

TEST(WindowReadingTest, PressesWhileTheCalendarsAreReadAreDropped) {
  const testing_support::FreshSettings Settings;
  const testing_support::TempFolder Documents;
  std::vector<std::string> Opened;
  SetShellOpener([&Opened](const std::string& Target) {
    Opened.push_back(Target);
    return true;
  });
  TForm1 Form(GetModuleHandleA(nullptr), {&AlwaysKnown, &ReadAndPress});
  Form.Logic().SetDocumentFolder(Documents.Path() + "\\");
  Form.Logic().Activated();  // this month, as the window opens on it
  Form.Logic().OpenCalendars({"https://example.org/slow.ics"});
  const HWND Button = Form.Control(IdButton1);
  ClickedWhileRead = Button;
  Reads = 0;
  // Shown and active, with the focus on the button, so that Enter clicks it.
  Form.Show(SW_SHOWNORMAL);
  SetForegroundWindow(Form.Handle());
  SetFocus(Button);

  SendMessageW(Button, BM_CLICK, 0, 0);
  // What is left in the queue is handled as the program's loop does.
  MSG Message;
  while (PeekMessageW(&Message, nullptr, 0, 0, PM_REMOVE)) {
    if (IsDialogMessageW(Form.Handle(), &Message)) continue;
    TranslateMessage(&Message);
    DispatchMessageW(&Message);
  }
  SetShellOpener({});

  EXPECT_FALSE(EnabledWhileRead);
  EXPECT_TRUE(IsWindowEnabled(Button));
  EXPECT_EQ(Reads, 1);
  EXPECT_EQ(Opened, std::vector<std::string>{Documents.Path() + "\\calendar.html"});
}

TEST(WindowInstanceTest, CalendarsFromALaterStartJoinTheWindow) {
  const testing_support::FreshSettings Settings;
  TForm1 Form(GetModuleHandleA(nullptr));
  Form.Logic().OpenCalendars({"C:\\Calendars\\family.ics"});
  std::string Message = CalendarsMessage({"C:\\Календари\\семья.ics"});
  COPYDATASTRUCT Data{CalendarsCopyData, static_cast<DWORD>(Message.size()), Message.data()};
  EXPECT_EQ(SendMessageW(Form.Handle(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&Data)), TRUE);
  EXPECT_EQ(TitleOf(Form.Handle()), "Dayloom - 2 calendars");

  // Another program's copy data is none of the window's.
  COPYDATASTRUCT Other{0x1234, static_cast<DWORD>(Message.size()), Message.data()};
  EXPECT_EQ(SendMessageW(Form.Handle(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&Other)), FALSE);
  EXPECT_EQ(Form.Logic().Calendars().size(), 2u);
}

}  // namespace
