// Calendars on the Win32 window: files dropped on it as a program without
// OLE drops them (WM_DROPFILES with a wide file list), files and addresses
// dragged through OLE as Explorer and browsers drag them (in the data
// object a drag source hands OLE), and their names in the title. What the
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

// The DROPFILES block of Paths as Explorer makes it: the wide paths after
// the header, each ended by a null, the list by another. A list of nothing
// is two nulls too: the shell reads past the first empty name to the
// second null, and past the block when it is missing.
std::string DropFilesBytes(const std::vector<std::wstring>& Paths) {
  std::wstring List;
  for (const std::wstring& Path : Paths) List += Path + L'\0';
  if (List.empty()) List += L'\0';
  List += L'\0';
  DROPFILES Header{};
  Header.pFiles = sizeof(DROPFILES);
  Header.fWide = TRUE;
  return std::string(reinterpret_cast<const char*>(&Header), sizeof Header) +
         std::string(reinterpret_cast<const char*>(List.data()), List.size() * sizeof(wchar_t));
}

HGLOBAL BytesBlock(const std::string& Bytes) {
  const HGLOBAL Memory = GlobalAlloc(GMEM_MOVEABLE, Bytes.size());
  std::memcpy(GlobalLock(Memory), Bytes.data(), Bytes.size());
  GlobalUnlock(Memory);
  return Memory;
}

// A drop of Paths as Explorer sends it; the window frees it with
// DragFinish.
HDROP DropOf(const std::vector<std::wstring>& Paths) { return static_cast<HDROP>(BytesBlock(DropFilesBytes(Paths))); }

// Text with its null, as the wide text formats hold it.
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

// The data object a drag source hands OLE: each format's bytes in global
// memory, copied out at each GetData. Made here rather than taken from the
// clipboard, which wine keeps in step with the X server's in a process of
// its own, so that what a test put there could be replaced before it was
// read.
class TDataObject : public IDataObject {
 public:
  explicit TDataObject(const TDragged& Dragged) {
    if (!Dragged.Files.empty() || Dragged.EmptyFileList) FFormats.push_back({CF_HDROP, DropFilesBytes(Dragged.Files)});
    for (const auto& [Name, Bytes] : Dragged.Named)
      FFormats.push_back({static_cast<CLIPFORMAT>(RegisterClipboardFormatW(Name.c_str())), Bytes});
    if (Dragged.Url) FFormats.push_back({UrlFormat(), WideBytes(*Dragged.Url)});
    if (Dragged.Text) FFormats.push_back({CF_UNICODETEXT, WideBytes(*Dragged.Text)});
  }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID Id, void** Object) override {
    if (!IsEqualIID(Id, IID_IUnknown) && !IsEqualIID(Id, IID_IDataObject)) {
      *Object = nullptr;
      return E_NOINTERFACE;
    }
    *Object = static_cast<IDataObject*>(this);
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++FReferences; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG Left = --FReferences;
    if (Left == 0) delete this;
    return Left;
  }

  HRESULT STDMETHODCALLTYPE GetData(FORMATETC* Wanted, STGMEDIUM* Medium) override {
    const std::string* Bytes = Find(*Wanted);
    if (Bytes == nullptr) return DV_E_FORMATETC;
    *Medium = {};
    Medium->tymed = TYMED_HGLOBAL;
    Medium->hGlobal = BytesBlock(*Bytes);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* Wanted) override {
    return Find(*Wanted) != nullptr ? S_OK : DV_E_FORMATETC;
  }
  HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC* Out) override {
    Out->ptd = nullptr;
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD, IEnumFORMATETC**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override {
    return OLE_E_ADVISENOTSUPPORTED;
  }
  HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
  HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }

 private:
  virtual ~TDataObject() = default;

  const std::string* Find(const FORMATETC& Wanted) const {
    if ((Wanted.tymed & TYMED_HGLOBAL) == 0 || Wanted.dwAspect != DVASPECT_CONTENT) return nullptr;
    for (const auto& [Format, Bytes] : FFormats)
      if (Format == Wanted.cfFormat) return &Bytes;
    return nullptr;
  }

  std::vector<std::pair<CLIPFORMAT, std::string>> FFormats;
  ULONG FReferences = 1;
};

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
    IDataObject* Data = new TDataObject(Case.Dragged);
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
