#pragma once
// The window's own modal dialogs: a dialog box made from a template in
// memory that holds no control, whose controls the dialog makes in pixels
// and in the window font when it opens, as the window makes its own. The
// dialog manager gives them the dialog keys: Tab in the order they were
// made, Enter for the default button or IDOK, Esc for IDCANCEL.

#include <windows.h>

#include <string>

#include "calendar/form/window_description.h"

class TModalDialog {
 public:
  TModalDialog() = default;
  virtual ~TModalDialog() = default;
  TModalDialog(const TModalDialog&) = delete;
  TModalDialog& operator=(const TModalDialog&) = delete;

  // Shows the dialog, captioned Caption, with a client area of Width by
  // Height pixels, centred on Owner, which is disabled meanwhile; the code
  // given to End, IDCANCEL when it ended otherwise (the program quitting).
  INT_PTR Run(HWND Owner, const std::string& Caption, int Width, int Height);

 protected:
  HWND Handle() const { return FHandle; }
  HWND Item(int Id) const { return GetDlgItem(FHandle, Id); }
  // A control of the dialog with its text in UTF-8, made in the window
  // font; WS_CHILD and WS_VISIBLE are added to Style.
  HWND AddControl(const wchar_t* ClassName, const std::string& Text, DWORD Style, const TPlace& Place, int Id,
                  DWORD ExStyle = 0);
  void End(INT_PTR Code) {
    FCode = Code;
    EndDialog(FHandle, Code);
  }

  // Makes the controls and gives the focus to one.
  virtual void OnInit() = 0;
  // A command from a control, IDOK (Enter) or IDCANCEL (Esc, the close
  // box); without an override, both end the dialog with their code.
  virtual void OnCommand(int Id, int Code);
  virtual LRESULT OnNotify(const NMHDR& Header) {
    static_cast<void>(Header);
    return 0;
  }

 private:
  static INT_PTR CALLBACK Procedure(HWND Dialog, UINT Message, WPARAM WParam, LPARAM LParam);
  void Place(int Width, int Height);

  HWND FHandle = nullptr;
  HFONT FFont = nullptr;
  int FWidth = 0;
  int FHeight = 0;
  INT_PTR FCode = IDCANCEL;
};

// The text of an edit control or another window, in UTF-8.
std::string WindowTextOf(HWND Window);
