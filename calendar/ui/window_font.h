#pragma once
// The window's font. Texts the PDF calendar needs measured in it are
// measured from the font's file (platform/window_font.h), which needs no
// display; this is the same font as Qt shows it on the window.

#include <QFont>

// "MS Sans Serif" where it is installed, otherwise "Liberation Sans"
// (metric-compatible with the widths the window was designed for), then
// the default sans-serif; 13 pixels high.
QFont WindowFont();
