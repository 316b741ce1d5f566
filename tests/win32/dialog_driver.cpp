#include "tests/win32/dialog_driver.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string_view>

#include "platform/windows/wide_text.h"

namespace testing_support {

namespace {

std::string ClassOf(HWND Window) {
  char Name[64] = "";
  GetClassNameA(Window, Name, sizeof Name);
  return Name;
}

std::string TextOf(HWND Window) {
  std::wstring Text(static_cast<std::size_t>(GetWindowTextLengthW(Window)) + 1, L'\0');
  Text.resize(static_cast<std::size_t>(GetWindowTextW(Window, Text.data(), static_cast<int>(Text.size()))));
  return WideToUtf8(Text);
}

// The shown dialog boxes of this process.
std::vector<HWND> ShownDialogs() {
  std::vector<HWND> Dialogs;
  EnumWindows(
      [](HWND Window, LPARAM Found) {
        DWORD Process = 0;
        GetWindowThreadProcessId(Window, &Process);
        if (Process == GetCurrentProcessId() && IsWindowVisible(Window) && ClassOf(Window) == "#32770")
          reinterpret_cast<std::vector<HWND>*>(Found)->push_back(Window);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&Dialogs));
  return Dialogs;
}

std::wstring ItemText(HWND List, int Row, int Column) {
  std::wstring Text(1024, L'\0');
  LVITEMW Item{};
  Item.iSubItem = Column;
  Item.pszText = Text.data();
  Item.cchTextMax = static_cast<int>(Text.size());
  Text.resize(static_cast<std::size_t>(
      SendMessageW(List, LVM_GETITEMTEXTW, static_cast<WPARAM>(Row), reinterpret_cast<LPARAM>(&Item))));
  return Text;
}

// A point of the row's tick box, as the list's hit test finds it.
POINT TickBoxOf(HWND List, int Row) {
  RECT Bounds{};
  Bounds.left = LVIR_BOUNDS;
  SendMessageW(List, LVM_GETITEMRECT, static_cast<WPARAM>(Row), reinterpret_cast<LPARAM>(&Bounds));
  for (LONG X = Bounds.left; X < Bounds.right; ++X) {
    LVHITTESTINFO Hit{};
    Hit.pt = {X, (Bounds.top + Bounds.bottom) / 2};
    if (SendMessageW(List, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&Hit)) == Row && (Hit.flags & LVHT_ONITEMSTATEICON))
      return Hit.pt;
  }
  ADD_FAILURE() << "row " << Row << " has no tick box";
  return {-1, -1};
}

// The middle of the row's text in the first column.
POINT LabelOf(HWND List, int Row) {
  RECT Label{};
  Label.left = LVIR_LABEL;
  SendMessageW(List, LVM_GETITEMRECT, static_cast<WPARAM>(Row), reinterpret_cast<LPARAM>(&Label));
  return {(Label.left + Label.right) / 2, (Label.top + Label.bottom) / 2};
}

void ClickAt(HWND List, POINT At) {
  PostMessageW(List, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(At.x, At.y));
  PostMessageW(List, WM_LBUTTONUP, 0, MAKELPARAM(At.x, At.y));
}

std::string Utf16Bytes(const std::string& Text) {
  const std::wstring Wide = Utf8ToWide(Text);
  return std::string(reinterpret_cast<const char*>(Wide.data()), Wide.size() * sizeof(wchar_t));
}

bool KeyHolds(HKEY Parent, const std::wstring& Path, const std::string& Text) {
  HKEY Key = nullptr;
  if (RegOpenKeyExW(Parent, Path.c_str(), 0, KEY_READ, &Key) != ERROR_SUCCESS) return false;
  const std::string Wide = Utf16Bytes(Text);
  const auto Holds = [&](std::string_view Bytes) {
    return Bytes.find(Text) != std::string_view::npos || Bytes.find(Wide) != std::string_view::npos;
  };
  bool Found = false;
  for (DWORD Index = 0; !Found; ++Index) {
    wchar_t Name[16384];
    DWORD NameLength = std::size(Name);
    std::string Data(65536, '\0');
    DWORD Size = static_cast<DWORD>(Data.size());
    if (RegEnumValueW(Key, Index, Name, &NameLength, nullptr, nullptr, reinterpret_cast<BYTE*>(Data.data()), &Size) !=
        ERROR_SUCCESS)
      break;
    Found = Holds(std::string_view(Data.data(), Size)) ||
            Holds(std::string_view(reinterpret_cast<const char*>(Name), NameLength * sizeof(wchar_t)));
  }
  for (DWORD Index = 0; !Found; ++Index) {
    wchar_t Name[256];
    DWORD NameLength = std::size(Name);
    if (RegEnumKeyExW(Key, Index, Name, &NameLength, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    Found = KeyHolds(Key, Name, Text);
  }
  RegCloseKey(Key);
  return Found;
}

}  // namespace

HWND WaitForDialog(const std::string& Caption, int Holding, int Milliseconds) {
  for (int Waited = 0; Waited <= Milliseconds; Waited += 20) {
    for (HWND Dialog : ShownDialogs()) {
      if (TextOf(Dialog) == Caption && GetDlgItem(Dialog, Holding) != nullptr) return Dialog;
    }
    Sleep(20);
  }
  return nullptr;
}

std::string ErrorBoxTextWhile(const std::function<void()>& Action, int Milliseconds) {
  std::string Text;
  {
    const TDriver Driver([&] {
      // MessageBoxW's text is the static control 0xFFFF.
      constexpr int MessageText = 0xFFFF;
      const HWND Box = WaitForDialog("Dayloom", MessageText, Milliseconds);
      if (Box == nullptr) return;
      Text = TextOf(GetDlgItem(Box, MessageText));
      Click(GetDlgItem(Box, IDOK));
    });
    Action();
  }
  return Text;
}

TDriver::TDriver(std::function<void()> Steps) {
  MSG Quit;
  while (PeekMessageW(&Quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
  }
  FDone = std::async(std::launch::async, [Steps = std::move(Steps)] {
    Steps();
    // A step that failed may have left a box open.
    for (HWND Dialog : ShownDialogs()) PostMessageW(Dialog, WM_COMMAND, IDCANCEL, 0);
  });
}

TDriver::~TDriver() { FDone.get(); }

void Click(HWND Button) {
  ASSERT_NE(Button, nullptr);
  ASSERT_TRUE(IsWindowEnabled(Button)) << TextOf(Button) << " is greyed";
  PostMessageW(GetParent(Button), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(Button), BN_CLICKED),
               reinterpret_cast<LPARAM>(Button));
}

void Type(HWND Dialog, int Id, const std::string& Text) {
  const std::wstring Wide = Utf8ToWide(Text);
  SendMessageW(GetDlgItem(Dialog, Id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Wide.c_str()));
}

std::ostream& operator<<(std::ostream& Out, const TRow& Row) {
  return Out << "{" << Row.Name << ", " << Row.Source << (Row.Ticked ? ", ticked}" : ", unticked}");
}

std::vector<TRow> RowsOf(HWND List) {
  std::vector<TRow> Rows;
  const auto Count = static_cast<int>(SendMessageW(List, LVM_GETITEMCOUNT, 0, 0));
  for (int Row = 0; Row < Count; ++Row) {
    const auto State =
        static_cast<UINT>(SendMessageW(List, LVM_GETITEMSTATE, static_cast<WPARAM>(Row), LVIS_STATEIMAGEMASK));
    Rows.push_back(
        {WideToUtf8(ItemText(List, Row, 0)), WideToUtf8(ItemText(List, Row, 1)), State == INDEXTOSTATEIMAGEMASK(2)});
  }
  return Rows;
}

void ClickTickBox(HWND List, int Row) { ClickAt(List, TickBoxOf(List, Row)); }

void ClickRow(HWND List, int Row) { ClickAt(List, LabelOf(List, Row)); }

std::vector<std::string> RegistryValues(const std::string& Key) {
  std::vector<std::string> Values;
  HKEY Opened = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, Utf8ToWide(Key).c_str(), 0, KEY_READ, &Opened) != ERROR_SUCCESS) return Values;
  for (DWORD Index = 0;; ++Index) {
    wchar_t Name[256];
    DWORD NameLength = std::size(Name);
    std::wstring Data(4096, L'\0');
    DWORD Size = static_cast<DWORD>(Data.size() * sizeof(wchar_t));
    DWORD Type = REG_NONE;
    if (RegEnumValueW(Opened, Index, Name, &NameLength, nullptr, &Type, reinterpret_cast<BYTE*>(Data.data()), &Size) !=
        ERROR_SUCCESS)
      break;
    Data.resize(Size / sizeof(wchar_t));
    while (!Data.empty() && Data.back() == L'\0') Data.pop_back();
    Values.push_back(WideToUtf8(std::wstring(Name, NameLength)) + "=" +
                     (Type == REG_SZ ? WideToUtf8(Data) : "(type " + std::to_string(Type) + ")"));
  }
  RegCloseKey(Opened);
  return Values;
}

bool RegistryHolds(const std::string& Key, const std::string& Text) {
  return KeyHolds(HKEY_CURRENT_USER, Utf8ToWide(Key), Text);
}

}  // namespace testing_support
