#pragma once
// Making the window's plain controls: each one a child of the window, at
// its designed place in pixels, in the window font.

#include <windows.h>

#include <span>
#include <string_view>

#include "calendar/form/window_description.h"

// "MS Sans Serif" with a character height of 13 pixels. The caller deletes it.
HFONT CreateWindowFont();

// A child control of Parent of window class ClassName, visible unless
// Style leaves out WS_VISIBLE, set in Font.
HWND CreateControl(HWND Parent, const char* ClassName, const char* Text, DWORD Style, const TPlace& Place,
                   TControlId Id, HFONT Font);

// A drop-down list (list only) with Items, whose closed box is Place.Height
// pixels high and whose open list shows every item.
HWND CreateDropDownList(HWND Parent, DWORD Style, const TPlace& Place, TControlId Id, HFONT Font,
                        std::span<const std::string_view> Items);
