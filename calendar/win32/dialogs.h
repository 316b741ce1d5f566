#pragma once
// The window's modal dialogs: the system's message boxes and colour
// chooser, owned by the window so that it waits while they are open.

#include <windows.h>

#include <optional>
#include <string>

// The information box: centred on the screen, the information icon, OK
// (the default) and Cancel (Esc). True when the user pressed OK. The
// text's bytes are shown as they are: a lone CR breaks a line.
bool ShowInformationOkCancel(HWND Owner, const std::string& Caption, const std::string& Text);

// The error box: the stop icon and one OK.
void ShowErrorBox(HWND Owner, const std::string& Caption, const std::string& Text);

// The colour chooser in its basic form, opened on Initial (red in the low
// byte): the confirmed colour, or nothing when the user cancelled.
std::optional<int> ExecuteColorDialog(HWND Owner, int Initial);
