#pragma once
// The system's clock. Implemented once for Linux (posix/) and once for
// Windows (windows/).

#include "platform/clock.h"

// The local date and time from the system.
LocalDateTime SystemNow();
