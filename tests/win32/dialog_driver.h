#pragma once
// Driving the window's modal dialogs as a user does, from a thread of the
// test's own while the window's thread waits in the dialog's loop: finding
// a dialog by its caption, reading its list's rows, clicking its buttons
// and the list's boxes with the mouse's messages. And the registry values
// the window's list is kept in.

#include <windows.h>

#include <functional>
#include <future>
#include <string>
#include <vector>

namespace testing_support {

// The dialog of this process captioned Caption that holds a control with
// the id Holding, once it is shown; null when none is within Milliseconds.
HWND WaitForDialog(const std::string& Caption, int Holding, int Milliseconds = 10000);

// The text of the error box (MessageBoxW's) that Action brings within
// Milliseconds, which is then closed with OK; empty when none came.
std::string ErrorBoxTextWhile(const std::function<void()>& Action, int Milliseconds = 10000);

// Runs Steps on a thread of its own; the window's thread goes on. Should
// Steps fail with a dialog of the window's still open, every dialog of the
// process is cancelled, so that the window's thread comes back.
class TDriver {
 public:
  // Made on the window's thread, which it rids of the WM_QUIT each window
  // closed earlier in the test program left: a dialog's loop would end
  // on it at once.
  explicit TDriver(std::function<void()> Steps);
  // Waits for the steps; a failure inside them fails the test.
  ~TDriver();
  TDriver(const TDriver&) = delete;
  TDriver& operator=(const TDriver&) = delete;

 private:
  std::future<void> FDone;
};

// A click on an enabled button, as the button tells its dialog of one,
// without waiting for what it opens: a click that opens a modal box
// returns only when the box closes.
void Click(HWND Button);
// The control with Id of Dialog set to Text (UTF-8), as typed.
void Type(HWND Dialog, int Id, const std::string& Text);

struct TRow {
  std::string Name;
  std::string Source;
  bool Ticked;

  bool operator==(const TRow&) const = default;
};
std::ostream& operator<<(std::ostream& Out, const TRow& Row);

// The rows of a report list view with tick boxes, as it shows them.
std::vector<TRow> RowsOf(HWND List);
// Clicks the tick box of the row, or the row itself, as the mouse does.
void ClickTickBox(HWND List, int Row);
void ClickRow(HWND List, int Row);

// The values of HKEY_CURRENT_USER\Key as "Name=Text", each REG_SZ read
// through the wide calls, in the order the registry gives them; none when
// the key is missing.
std::vector<std::string> RegistryValues(const std::string& Key);
// Whether Text, in UTF-8 or in UTF-16, is in the data or the name of any
// value under HKEY_CURRENT_USER\Key or the keys below it.
bool RegistryHolds(const std::string& Key, const std::string& Text);

}  // namespace testing_support
