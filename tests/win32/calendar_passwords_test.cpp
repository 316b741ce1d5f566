// The passwords of calendar addresses on Windows: kept by the Credential
// Manager (wine's, in the test's prefix) as generic credentials named
// "Dayloom:" and the address, never in the registry; given in the "Add
// address" box, whose password field shows no letters; and asked for in
// the window's password box when an address needs one that nothing keeps.

#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>
#include <wincred.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "calendar/form/window_description.h"
#include "calendar/settings/calendar_list.h"
#include "calendar/win32/Unit1.h"
#include "calendar/win32/calendars_dialog.h"
#include "calendar/win32/password_dialogs.h"
#include "platform/keyring.h"
#include "platform/shell.h"
#include "platform/windows/wide_text.h"
#include "tests/support/fresh_settings.h"
#include "tests/support/test_support.h"
#include "tests/win32/dialog_driver.h"

namespace {

using testing_support::Click;
using testing_support::RowsOf;
using testing_support::TRow;
using testing_support::Type;
using testing_support::WaitForDialog;

// The password the Credential Manager keeps for Address, read as any
// program of the user's may read it; nothing when it keeps none.
std::optional<std::string> CredentialOf(const std::string& Address) {
  PCREDENTIALW Found = nullptr;
  if (!CredReadW(Utf8ToWide("Dayloom:" + Address).c_str(), CRED_TYPE_GENERIC, 0, &Found)) return std::nullopt;
  std::string Password(reinterpret_cast<const char*>(Found->CredentialBlob), Found->CredentialBlobSize);
  CredFree(Found);
  return Password;
}

// Every text the windows of Dialog show, the dialog's own caption with them.
std::vector<std::string> TextsOf(HWND Dialog) {
  std::vector<std::string> Texts;
  const auto Add = [](HWND Window, LPARAM Found) {
    std::wstring Text(static_cast<std::size_t>(GetWindowTextLengthW(Window)) + 1, L'\0');
    Text.resize(static_cast<std::size_t>(GetWindowTextW(Window, Text.data(), static_cast<int>(Text.size()))));
    reinterpret_cast<std::vector<std::string>*>(Found)->push_back(WideToUtf8(Text));
    return TRUE;
  };
  Add(Dialog, reinterpret_cast<LPARAM>(&Texts));
  EnumChildWindows(Dialog, Add, reinterpret_cast<LPARAM>(&Texts));
  return Texts;
}

bool Shows(const std::vector<std::string>& Texts, const std::string& Part) {
  return std::ranges::any_of(Texts, [&](const std::string& Text) { return Text.find(Part) != std::string::npos; });
}

LONG_PTR StyleOf(HWND Dialog, int Id) { return GetWindowLongPtrW(GetDlgItem(Dialog, Id), GWL_STYLE); }

class CalendarPasswordsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const INITCOMMONCONTROLSEX Classes{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&Classes);
  }
  testing_support::FreshSettings Settings;
};

TEST_F(CalendarPasswordsTest, AnAddressAddedInTheDialogKeepsItsPasswordInTheCredentialManagerOnly) {
  struct TCase {
    const char* What;
    std::string TypedAddress;
    std::string TypedPassword;
  };
  const std::string Kept = "https://anna@dav.example.org/calendars/family/";
  const std::string Password = "Ωmega-s3cret";
  const TCase Cases[] = {
      {"the password in its field", Kept, Password},
      {"the password in the address", "https://anna:%CE%A9mega-s3cret@dav.example.org/calendars/family/", ""},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.What);
    const testing_support::FreshSettings CaseSettings;
    TForm1 Form(GetModuleHandleA(nullptr), {}, SystemKeyring());
    std::vector<TRow> Rows;
    bool ShownAnywhere = true;
    {
      const testing_support::TDriver Driver([&] {
        const HWND Dialog = WaitForDialog(CalendarsDialogCaption, IdCalendarList);
        ASSERT_NE(Dialog, nullptr) << "Button6 opened no dialog";
        Click(GetDlgItem(Dialog, IdAddAddress));
        const HWND Box = WaitForDialog("Add address", IdPasswordEdit);
        ASSERT_NE(Box, nullptr) << "Add address... opened no box";
        EXPECT_TRUE(StyleOf(Box, IdPasswordEdit) & ES_PASSWORD);
        EXPECT_FALSE(StyleOf(Box, IdAddressEdit) & ES_PASSWORD);
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(Box, IDOK))) << "OK before an address is typed";
        Type(Box, IdAddressEdit, Case.TypedAddress);
        Type(Box, IdPasswordEdit, Case.TypedPassword);
        Click(GetDlgItem(Box, IDOK));
        ASSERT_TRUE(WaitForDialog(CalendarsDialogCaption, IdCalendarList) == Dialog);
        for (int Try = 0; Try < 500 && RowsOf(GetDlgItem(Dialog, IdCalendarList)).empty(); ++Try) Sleep(10);
        Rows = RowsOf(GetDlgItem(Dialog, IdCalendarList));
        ShownAnywhere = Shows(TextsOf(Dialog), Password);
        Click(GetDlgItem(Dialog, IDCANCEL));
      });
      Form.Show(SW_SHOWNORMAL);
      SetForegroundWindow(Form.Handle());
      SendMessageW(Form.Control(IdButton6), BM_CLICK, 0, 0);
    }
    EXPECT_EQ(Rows, (std::vector<TRow>{{"family", Kept, true}}));
    EXPECT_FALSE(ShownAnywhere) << "the dialog shows the password";
    EXPECT_EQ(testing_support::RegistryValues(CalendarsKey),
              (std::vector<std::string>{"Calendar1=" + Kept, "Shown1=1"}));
    // Nowhere in the user's software settings in clear text, the Credential
    // Manager's own included.
    EXPECT_FALSE(testing_support::RegistryHolds("Software", Password));
    EXPECT_EQ(CredentialOf(Kept), Password);

    // Removed from the list, it is forgotten there too.
    Form.Logic().RemoveCalendar(0);
    EXPECT_EQ(CredentialOf(Kept), std::nullopt);
  }
}

// The reader of the tests below: the sources of its last read, with
// whatever passwords were put in.
std::vector<std::string> SourcesRead;
int Reads = 0;

TEventList RecordSources(const TEventQuery& Query, const TWarningSink&) {
  ++Reads;
  SourcesRead = Query.Sources;
  return {};
}

bool AlwaysKnown(const std::string&) { return true; }

TEST_F(CalendarPasswordsTest, AnAddressWhosePasswordNothingKeepsAsksForItInAPasswordBox) {
  const std::string Address = "https://anna@dav.example.org/calendars/family/";
  struct TCase {
    const char* What;
    std::optional<std::string> Typed;  // nothing: Cancel
    int Reads;
    std::vector<std::string> SourcesRead;
  };
  const TCase Cases[] = {
      {"the password typed", "s3cret-pw", 1, {"https://anna:s3cret-pw@dav.example.org/calendars/family/"}},
      {"the box cancelled", std::nullopt, 0, {}},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.What);
    const testing_support::TempFolder Documents;
    std::vector<std::string> Opened;
    SetShellOpener([&Opened](const std::string& Target) {
      Opened.push_back(Target);
      return true;
    });
    TForm1 Form(GetModuleHandleA(nullptr), {&AlwaysKnown, &RecordSources});
    Form.Logic().SetDocumentFolder(Documents.Path() + "\\");
    Form.Logic().Activated();
    Form.Logic().OpenCalendars({Address});
    Form.Show(SW_SHOWNORMAL);
    Reads = 0;
    SourcesRead.clear();
    std::vector<std::string> Texts;
    {
      const testing_support::TDriver Driver([&] {
        const HWND Box = WaitForDialog("Dayloom", IdPasswordEdit);
        ASSERT_NE(Box, nullptr) << "no password box came";
        EXPECT_TRUE(StyleOf(Box, IdPasswordEdit) & ES_PASSWORD);
        Texts = TextsOf(Box);
        if (!Case.Typed) {
          Click(GetDlgItem(Box, IDCANCEL));
          return;
        }
        Type(Box, IdPasswordEdit, *Case.Typed);
        Click(GetDlgItem(Box, IDOK));
      });
      SendMessageW(Form.Control(IdButton1), BM_CLICK, 0, 0);
    }
    SetShellOpener({});
    EXPECT_TRUE(Shows(Texts, Address)) << "the box does not name the address";
    EXPECT_EQ(Reads, Case.Reads);
    EXPECT_EQ(SourcesRead, Case.SourcesRead);
    EXPECT_EQ(Opened.size(), static_cast<std::size_t>(Case.Reads));
    if (!Case.Typed) continue;
    // Kept for the run: the next "Create and view" asks nothing.
    bool AskedAgain = false;
    {
      const testing_support::TDriver Driver(
          [&] { AskedAgain = WaitForDialog("Dayloom", IdPasswordEdit, 500) != nullptr; });
      SendMessageW(Form.Control(IdButton1), BM_CLICK, 0, 0);
    }
    EXPECT_FALSE(AskedAgain);
    EXPECT_EQ(Reads, 2);
    EXPECT_EQ(SourcesRead, Case.SourcesRead);
  }
}

}  // namespace
