#pragma once
// The window's font, and the width of a text set in it. The PDF calendar
// places its title by this width, so the window and the command-line tool
// measure it the same way.

#include <QFont>
#include <string>

// "MS Sans Serif" where it is installed, otherwise "Liberation Sans"
// (metric-compatible with the widths the window was designed for), then
// the default sans-serif; 13 pixels high.
QFont WindowFont();

// The width in pixels of AnsiText, 8-bit text in CodePage, set in
// WindowFont().
int TitleWidthInWindowFont(const std::string& AnsiText, int CodePage);
