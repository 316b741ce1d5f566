#include "platform/system_screen.h"

// On Linux the screen belongs to the window toolkit, which sets its own
// source; without one the screen counts as 96 pixels per inch.
ScreenResolution SystemScreenResolution() { return ScreenResolution{}; }
