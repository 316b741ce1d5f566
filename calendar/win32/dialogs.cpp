#include "calendar/win32/dialogs.h"

#include <commdlg.h>

#include "platform/windows/wide_text.h"

namespace {

// A message's text in the wide form: the program's paths, and with them
// the messages that name a file, are UTF-8; a text that is no UTF-8 came
// from a control in the ANSI code page.
std::wstring MessageText(const std::string& Text) {
  const int Units = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, Text.data(), static_cast<int>(Text.size()),
                                        nullptr, 0);
  if (Units > 0 || Text.empty()) return Utf8ToWide(Text);
  std::wstring Wide(static_cast<std::size_t>(
                        MultiByteToWideChar(CP_ACP, 0, Text.data(), static_cast<int>(Text.size()), nullptr, 0)),
                    L'\0');
  MultiByteToWideChar(CP_ACP, 0, Text.data(), static_cast<int>(Text.size()), Wide.data(),
                      static_cast<int>(Wide.size()));
  return Wide;
}

}  // namespace

bool ShowInformationOkCancel(HWND Owner, const std::string& Caption, const std::string& Text) {
  return MessageBoxW(Owner, MessageText(Text).c_str(), MessageText(Caption).c_str(), MB_OKCANCEL | MB_ICONINFORMATION | MB_DEFBUTTON1) ==
         IDOK;
}

void ShowErrorBox(HWND Owner, const std::string& Caption, const std::string& Text) {
  MessageBoxW(Owner, MessageText(Text).c_str(), MessageText(Caption).c_str(), MB_OK | MB_ICONSTOP);
}

std::optional<int> ExecuteColorDialog(HWND Owner, int Initial) {
  // The sixteen custom colours the chooser keeps for the run.
  static COLORREF CustomColors[16] = {};
  CHOOSECOLORA Dialog{};
  Dialog.lStructSize = sizeof Dialog;
  Dialog.hwndOwner = Owner;
  Dialog.rgbResult = static_cast<COLORREF>(Initial);
  Dialog.lpCustColors = CustomColors;
  // CC_RGBINIT makes the chooser start from rgbResult; an Initial of 255 opens it on pure red.
  Dialog.Flags = CC_RGBINIT;
  if (!ChooseColorA(&Dialog)) return std::nullopt;
  return static_cast<int>(Dialog.rgbResult);
}
