/*
 * Answers from one process-wide source that can be replaced, or from the system while it is empty.
 */
#include "platform/screen.h"

#include <utility>

#include "platform/system_screen.h"

namespace {

ScreenResolutionSource& CurrentSource() {
  static ScreenResolutionSource source;
  return source;
}

}  // namespace

ScreenResolution GetScreenResolution() {
  const ScreenResolutionSource& source = CurrentSource();
  // Calling an empty std::function would throw, hence the test.
  return source ? source() : SystemScreenResolution();
}

void SetScreenResolutionSource(ScreenResolutionSource Source) { CurrentSource() = std::move(Source); }
