#pragma once
// The year field SpinEdit1: an edit control with an up-down control as its
// spin buttons, following the year field's rules of the form logic (which
// the up-down control's own number handling does not).

#include <windows.h>

#include <string>

#include "calendar/form/year_field.h"
#include "calendar/win32/controls.h"

class TSpinEdit {
 public:
  // Makes the edit control and its spin buttons in Place, both together;
  // Style holds WS_VISIBLE and WS_TABSTOP as the field has them.
  TSpinEdit(HWND Parent, DWORD Style, const TPlace& Place, HFONT Font, const TSpinEditRules& Rules);
  ~TSpinEdit();
  TSpinEdit(const TSpinEdit&) = delete;
  TSpinEdit& operator=(const TSpinEdit&) = delete;

  HWND Edit() const { return FEdit; }
  HWND Arrows() const { return FArrows; }

  // The text as it stands, typed or pasted, in the ANSI code page.
  std::string Text() const;
  void SetText(const std::string& Text);

  // The spin buttons or the Up and Down keys moved by Delta (the up-down
  // control's UDN_DELTAPOS): steps the text by one, up or down.
  void Step(int Delta);

 private:
  static LRESULT CALLBACK EditProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam, UINT_PTR Id,
                                   DWORD_PTR Self);
  LRESULT OnChar(WPARAM Character, LPARAM LParam);
  void OnKillFocus(HWND To);

  TSpinEditRules FRules;
  HWND FEdit = nullptr;
  HWND FArrows = nullptr;
};
