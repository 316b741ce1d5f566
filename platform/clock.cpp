/*
 * Now reads one process-wide source on each call; no lock guards it, so SetClock must not overlap
 * Now.
 */
#include "platform/clock.h"

#include <utility>

#include "platform/system_clock.h"

namespace {

ClockSource& CurrentClock() {
  static ClockSource clock;
  return clock;
}

}  // namespace

LocalDateTime Now() {
  const ClockSource& clock = CurrentClock();
  return clock ? clock() : SystemNow();
}

void SetClock(ClockSource Source) { CurrentClock() = std::move(Source); }
