// The window's list of calendars on the Win32 window: kept from one window
// to the next, shown and changed in the "Calendars" dialog that Button6
// opens, each change written at once to
// HKEY_CURRENT_USER\Software\Norvane\Dayloom\Calendars and named in the
// title. The dialog is driven from a thread of the test while the
// window's thread waits in it, as a user drives it: clicks on its buttons
// and on the list's boxes, the system's file dialog answered. What the
// form logic decides about the list is tested with it (tests/form).

#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "calendar/events/event_sources.h"
#include "calendar/form/window_description.h"
#include "calendar/settings/calendar_list.h"
#include "calendar/win32/Unit1.h"
#include "calendar/win32/calendars_dialog.h"
#include "calendar/win32/password_dialogs.h"
#include "platform/shell.h"
#include "platform/windows/wide_text.h"
#include "tests/support/fresh_settings.h"
#include "tests/support/test_support.h"
#include "tests/win32/dialog_driver.h"

namespace {

using testing_support::ClickRow;
using testing_support::ClickTickBox;
using testing_support::RowsOf;
using testing_support::TRow;

std::string TitleOf(HWND Window) {
  std::wstring Title(256, L'\0');
  Title.resize(static_cast<std::size_t>(InternalGetWindowText(Window, Title.data(), static_cast<int>(Title.size()))));
  return WideToUtf8(Title);
}

std::vector<std::string> Sorted(std::vector<std::string> Lines) {
  std::ranges::sort(Lines);
  return Lines;
}

// The kept list as the registry holds it.
std::vector<std::string> KeptList() { return Sorted(testing_support::RegistryValues(CalendarsKey)); }

// Until the messages posted to the dialog's thread before it are handled:
// the list's hover time, which this dialog never uses, set by a posted
// message and read back.
void Settle(HWND List) {
  static LPARAM Marker = 1000;
  ++Marker;
  PostMessageW(List, LVM_SETHOVERTIME, 0, Marker);
  for (int Try = 0; Try < 500 && SendMessageW(List, LVM_GETHOVERTIME, 0, 0) != Marker; ++Try) Sleep(10);
}

// A calendar with one all-day event titled Title on the 12th of this month.
std::string CalendarText(const std::string& Title) {
  SYSTEMTIME Today{};
  GetLocalTime(&Today);
  char Day[16];
  std::snprintf(Day, sizeof Day, "%04u%02u12", Today.wYear, Today.wMonth);
  return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Dayloom tests//EN\r\nBEGIN:VEVENT\r\nUID:" + Title +
         "@dayloom.test\r\nDTSTAMP:20240801T000000Z\r\nSUMMARY:" + Title + "\r\nDTSTART;VALUE=DATE:" + Day +
         "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
}

class CalendarsDialogTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const INITCOMMONCONTROLSEX Classes{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&Classes);
  }

  // A calendar file in the test's folder, its name in UTF-8.
  std::string Calendar(const std::string& Name) {
    const std::string Path = Files.File(Name);
    testing_support::WriteFile(Path, CalendarText(Name));
    return Path;
  }

  // Opens the dialog with a click on "Calendars..." and runs Steps on it
  // from the driver's thread; the dialog is closed after them.
  static void WithDialog(TForm1& Form, const std::function<void(HWND Dialog, HWND List)>& Steps) {
    const testing_support::TDriver Driver([&] {
      const HWND Dialog = testing_support::WaitForDialog(CalendarsDialogCaption, IdCalendarList);
      ASSERT_NE(Dialog, nullptr) << "Button6 opened no dialog";
      Steps(Dialog, GetDlgItem(Dialog, IdCalendarList));
      testing_support::Click(GetDlgItem(Dialog, IDCANCEL));
    });
    Form.Show(SW_SHOWNORMAL);
    SetForegroundWindow(Form.Handle());
    SendMessageW(Form.Control(IdButton6), BM_CLICK, 0, 0);
  }

  testing_support::FreshSettings Settings;
  testing_support::TempFolder Files;
};

TEST_F(CalendarsDialogTest, CalendarsOfOneWindowAreThereInTheNext) {
  const std::string Family = Calendar("family.ics");
  {
    TForm1 First(GetModuleHandleA(nullptr));
    First.Logic().OpenCalendars({Family});
  }
  TForm1 Next(GetModuleHandleA(nullptr));
  EXPECT_EQ(Next.Logic().Calendars(), std::vector<std::string>{Family});
  EXPECT_EQ(TitleOf(Next.Handle()), "Dayloom - family.ics");
  EXPECT_EQ(KeptList(), Sorted({"Calendar1=" + Family, "Shown1=1"}));
}

TEST_F(CalendarsDialogTest, TheDialogShowsEachCalendarAsATickedRowWithItsNameAndSource) {
  const std::string Family = Calendar("family.ics");
  const std::string Semya = Calendar("Семья.ics");
  const std::string Kazoku = Calendar("家族.ics");
  TForm1 Form(GetModuleHandleA(nullptr));
  Form.Logic().OpenCalendars({Family, Semya, Kazoku, "https://anna:Pa55-word@dav.example.org/calendars/work/"});
  WithDialog(Form, [&](HWND Dialog, HWND List) {
    EXPECT_EQ(RowsOf(List), (std::vector<TRow>{{"family.ics", Family, true},
                                               {"Семья.ics", Semya, true},
                                               {"家族.ics", Kazoku, true},
                                               {"work", "https://anna@dav.example.org/calendars/work/", true}}));
    const LONG_PTR Style = GetWindowLongPtrW(List, GWL_STYLE);
    EXPECT_EQ(Style & LVS_TYPEMASK, LVS_REPORT);
    const LRESULT Extended = SendMessageW(List, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0);
    EXPECT_EQ(Extended & (LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT), LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    const HWND Header = reinterpret_cast<HWND>(SendMessageW(List, LVM_GETHEADER, 0, 0));
    std::vector<std::string> Columns;
    for (int Column = 0; Column < Header_GetItemCount(Header); ++Column) {
      wchar_t Text[32] = L"";
      HDITEMW Item{};
      Item.mask = HDI_TEXT;
      Item.pszText = Text;
      Item.cchTextMax = 32;
      SendMessageW(Header, HDM_GETITEMW, static_cast<WPARAM>(Column), reinterpret_cast<LPARAM>(&Item));
      Columns.push_back(WideToUtf8(Text));
    }
    EXPECT_EQ(Columns, (std::vector<std::string>{"Name", "Source"}));
    // Its buttons, in the window font; "Remove" greyed with no row selected.
    for (const auto& [Id, Caption] : std::vector<std::pair<int, std::string>>{{IdAddFile, "Add file..."},
                                                                              {IdAddAddress, "Add address..."},
                                                                              {IdRemoveCalendar, "Remove"},
                                                                              {IDCANCEL, "Close"}}) {
      SCOPED_TRACE(Caption);
      const HWND Button = GetDlgItem(Dialog, Id);
      wchar_t Text[32] = L"";
      GetWindowTextW(Button, Text, 32);
      EXPECT_EQ(WideToUtf8(Text), Caption);
      EXPECT_EQ(IsWindowEnabled(Button) != FALSE, Id != IdRemoveCalendar);
      LOGFONTW Font{};
      GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Button, WM_GETFONT, 0, 0)), sizeof Font, &Font);
      EXPECT_EQ(Font.lfHeight, -13);
      EXPECT_EQ(WideToUtf8(Font.lfFaceName), "MS Sans Serif");
    }
  });
}

TEST_F(CalendarsDialogTest, EachChangeInTheDialogGoesAtOnceToTheKeptListAndTheTitle) {
  const std::string Family = Calendar("family.ics");
  const std::string Semya = Calendar("Семья.ics");
  const std::string Kazoku = Calendar("家族.ics");
  const std::string School = Calendar("school.ics");
  TForm1 Form(GetModuleHandleA(nullptr));
  Form.Logic().OpenCalendars({Family, Semya, Kazoku});

  struct TStep {
    const char* What;
    std::function<void(HWND Dialog, HWND List)> Do;
    std::vector<TRow> Rows;
    const char* Title;
    std::vector<std::string> Kept;
  };
  const TStep Steps[] = {
      {"untick Семья.ics",
       [](HWND, HWND List) { ClickTickBox(List, 1); },
       {{"family.ics", Family, true}, {"Семья.ics", Semya, false}, {"家族.ics", Kazoku, true}},
       "Dayloom - 2 calendars",
       {"Calendar1=" + Family, "Shown1=1", "Calendar2=" + Semya, "Shown2=0", "Calendar3=" + Kazoku, "Shown3=1"}},
      {"untick 家族.ics",
       [](HWND, HWND List) { ClickTickBox(List, 2); },
       {{"family.ics", Family, true}, {"Семья.ics", Semya, false}, {"家族.ics", Kazoku, false}},
       "Dayloom - family.ics",
       {"Calendar1=" + Family, "Shown1=1", "Calendar2=" + Semya, "Shown2=0", "Calendar3=" + Kazoku, "Shown3=0"}},
      {"tick Семья.ics again",
       [](HWND, HWND List) { ClickTickBox(List, 1); },
       {{"family.ics", Family, true}, {"Семья.ics", Semya, true}, {"家族.ics", Kazoku, false}},
       "Dayloom - 2 calendars",
       {"Calendar1=" + Family, "Shown1=1", "Calendar2=" + Semya, "Shown2=1", "Calendar3=" + Kazoku, "Shown3=0"}},
      {"select family.ics and remove it",
       [](HWND Dialog, HWND List) {
         ClickRow(List, 0);
         Settle(List);
         testing_support::Click(GetDlgItem(Dialog, IdRemoveCalendar));
       },
       {{"Семья.ics", Semya, true}, {"家族.ics", Kazoku, false}},
       "Dayloom - Семья.ics",
       {"Calendar1=" + Semya, "Shown1=1", "Calendar2=" + Kazoku, "Shown2=0"}},
      {"add school.ics in the system's file dialog",
       [&](HWND Dialog, HWND) {
         testing_support::Click(GetDlgItem(Dialog, IdAddFile));
         // The explorer-style file dialog's file name box.
         constexpr int FileNameBox = 0x47c;
         const HWND Chooser = testing_support::WaitForDialog("Add calendar file", FileNameBox);
         ASSERT_NE(Chooser, nullptr);
         const std::wstring Path = Utf8ToWide(School);
         SendMessageW(Chooser, CDM_SETCONTROLTEXT, FileNameBox, reinterpret_cast<LPARAM>(Path.c_str()));
         testing_support::Click(GetDlgItem(Chooser, IDOK));
       },
       {{"Семья.ics", Semya, true}, {"家族.ics", Kazoku, false}, {"school.ics", School, true}},
       "Dayloom - 2 calendars",
       {"Calendar1=" + Semya, "Shown1=1", "Calendar2=" + Kazoku, "Shown2=0", "Calendar3=" + School, "Shown3=1"}},
      {"select 家族.ics and press Delete",
       [](HWND, HWND List) {
         ClickRow(List, 1);
         PostMessageW(List, WM_KEYDOWN, VK_DELETE, 0);
       },
       {{"Семья.ics", Semya, true}, {"school.ics", School, true}},
       "Dayloom - 2 calendars",
       {"Calendar1=" + Semya, "Shown1=1", "Calendar2=" + School, "Shown2=1"}},
  };
  WithDialog(Form, [&](HWND Dialog, HWND List) {
    for (const TStep& Step : Steps) {
      SCOPED_TRACE(Step.What);
      Step.Do(Dialog, List);
      Settle(List);
      EXPECT_EQ(RowsOf(List), Step.Rows);
      EXPECT_EQ(TitleOf(Form.Handle()), Step.Title);
      EXPECT_EQ(KeptList(), Sorted(Step.Kept));
      std::vector<std::string> Ticked;
      for (const TRow& Row : Step.Rows)
        if (Row.Ticked) Ticked.push_back(Row.Source);
      EXPECT_EQ(Form.Logic().Calendars(), Ticked);
    }
  });
  // The next window starts with the list as the dialog left it.
  TForm1 Next(GetModuleHandleA(nullptr));
  EXPECT_EQ(TitleOf(Next.Handle()), "Dayloom - 2 calendars");
  EXPECT_EQ(Next.Logic().Calendars(), (std::vector<std::string>{Semya, School}));
}

TEST_F(CalendarsDialogTest, WhatIsNoCalendarAddressIsToldInTheErrorBoxAndTheDialogStays) {
  const std::string Family = Calendar("family.ics");
  TForm1 Form(GetModuleHandleA(nullptr));
  Form.Logic().OpenCalendars({Family});
  std::string Told;
  bool DialogStayed = false;
  WithDialog(Form, [&](HWND Dialog, HWND List) {
    testing_support::Click(GetDlgItem(Dialog, IdAddAddress));
    const HWND Box = testing_support::WaitForDialog("Add address", IdAddressEdit);
    ASSERT_NE(Box, nullptr);
    testing_support::Type(Box, IdAddressEdit, "ftp://example.org/family.ics");
    testing_support::Click(GetDlgItem(Box, IDOK));
    constexpr int MessageText = 0xFFFF;
    const HWND Error = testing_support::WaitForDialog("Dayloom", MessageText);
    ASSERT_NE(Error, nullptr) << "no error box came";
    wchar_t Text[512] = L"";
    GetDlgItemTextW(Error, MessageText, Text, 512);
    Told = WideToUtf8(Text);
    testing_support::Click(GetDlgItem(Error, IDOK));
    DialogStayed = testing_support::WaitForDialog(CalendarsDialogCaption, IdCalendarList) == Dialog;
    Settle(List);
    EXPECT_EQ(RowsOf(List), (std::vector<TRow>{{"family.ics", Family, true}}));
  });
  EXPECT_NE(Told.find("ftp://example.org/family.ics"), std::string::npos) << Told;
  EXPECT_TRUE(DialogStayed);
  EXPECT_EQ(KeptList(), Sorted({"Calendar1=" + Family, "Shown1=1"}));
}

// The events reader of the program.
TEventReader ProgramReader() { return {&IsKnownTimeZone, &ReadEvents}; }

TEST_F(CalendarsDialogTest, ACalendarThatFailsNamesItselfAndCanBeUntickedInTheDialog) {
  const std::string Family = Calendar("family.ics");
  const std::string Gone = Files.File("gone.ics");
  std::vector<std::string> Opened;
  SetShellOpener([&Opened](const std::string& Target) {
    Opened.push_back(Target);
    return true;
  });
  TForm1 Form(GetModuleHandleA(nullptr), ProgramReader());
  Form.Logic().SetDocumentFolder(Files.Path() + "\\");
  Form.Logic().Activated();
  Form.Logic().OpenCalendars({Family, Gone});
  Form.Show(SW_SHOWNORMAL);

  // "Create and view": the error box names the calendar, and nothing is opened.
  const std::string Told =
      testing_support::ErrorBoxTextWhile([&] { SendMessageW(Form.Control(IdButton1), BM_CLICK, 0, 0); });
  EXPECT_NE(Told.find("gone.ics"), std::string::npos) << Told;
  EXPECT_TRUE(Opened.empty());

  // Unticked in the dialog, it no longer stands in the way.
  WithDialog(Form, [](HWND, HWND List) {
    ClickTickBox(List, 1);
    Settle(List);
  });
  EXPECT_EQ(testing_support::ErrorBoxTextWhile([&] { SendMessageW(Form.Control(IdButton1), BM_CLICK, 0, 0); }, 1000),
            "");
  SetShellOpener({});
  ASSERT_EQ(Opened, std::vector<std::string>{Files.Path() + "\\calendar.html"});
  EXPECT_NE(testing_support::ReadFile(Opened.front()).find("<span class=\"event\">family.ics</span>"),
            std::string::npos);
}

}  // namespace
