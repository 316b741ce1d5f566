#pragma once
// A hidden hook for the tool's tests: DAYLOOM_FIXED_TIME=YYYYMMDDhhmmss
// fixes the clock, which gives today's month and the PDF's CreationDate, so
// that a test can expect the tool's bytes exactly.

#include <optional>
#include <string>

#include "platform/clock.h"

// The time Text names, or nothing when it is not fourteen digits of a
// plausible date and time.
std::optional<LocalDateTime> ParseFixedTime(const std::string& Text);

// Puts the clock DAYLOOM_FIXED_TIME names in place, when it is set and
// well formed; otherwise leaves the system clock.
void UseFixedTimeFromEnvironment();
