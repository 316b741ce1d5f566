#pragma once
// Hands the platform layer what only Qt knows: how to open a document or a
// web address on this desktop, and the screen's pixels per inch.

#include <QUrl>
#include <string>

#include "platform/screen.h"

// The URL the desktop is asked to open for Target: a local file for an
// absolute path, otherwise Target read as a web address.
QUrl OpenTargetUrl(const std::string& Target);

// The primary screen's logical pixels per inch, rounded; 96 both ways
// without a screen.
ScreenResolution PrimaryScreenResolution();

// Puts QDesktopServices::openUrl in place as the shell opener (true when it
// could start the desktop's opener) and the primary screen as the
// resolution source.
void InstallDesktopServices();
