/*
 * Wraps modal system dialogs: each call returns only after the user has closed the dialog, and
 * nothing but the chooser's custom colours is kept between calls.
 */
#include "calendar/win32/dialogs.h"

#include <commdlg.h>

bool ShowInformationOkCancel(HWND Owner, const std::string& Caption, const std::string& Text) {
  return MessageBoxA(Owner, Text.c_str(), Caption.c_str(), MB_OKCANCEL | MB_ICONINFORMATION | MB_DEFBUTTON1) ==
         IDOK;
}

void ShowErrorBox(HWND Owner, const std::string& Caption, const std::string& Text) {
  MessageBoxA(Owner, Text.c_str(), Caption.c_str(), MB_OK | MB_ICONSTOP);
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
