#pragma once
// Making the window's plain controls: each one a child of the window, at
// its designed place in pixels, in the window font.

#include <windows.h>

#include "calendar/win32/control_ids.h"

struct TPlace {
  int Left;
  int Top;
  int Width;
  int Height;
};

// The place Inner, given within a group box at Group, within the window:
// a group box's controls are the window's children, as in a dialog.
TPlace WithinGroup(const TPlace& Group, const TPlace& Inner);

// "MS Sans Serif" with a character height of 13 pixels. The caller deletes it.
HFONT CreateWindowFont();

// A child control of Parent of window class ClassName, visible unless
// Style leaves out WS_VISIBLE, set in Font.
HWND CreateControl(HWND Parent, const char* ClassName, const char* Text, DWORD Style, const TPlace& Place,
                   TControlId Id, HFONT Font);

// A drop-down list (list only) with Items, whose closed box is Place.Height
// pixels high and whose open list shows every item.
HWND CreateDropDownList(HWND Parent, const TPlace& Place, TControlId Id, HFONT Font, const char* const* Items,
                        int Count);
