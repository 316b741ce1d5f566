#pragma once
// The screen's resolution as the system gives it, used when the program
// sets no source of its own. Implemented once for Linux (posix/) and once
// for Windows (windows/).

#include "platform/screen.h"

ScreenResolution SystemScreenResolution();
