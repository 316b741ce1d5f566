#include "platform/screen.h"

#include <utility>

namespace {

ScreenResolutionSource& CurrentSource() {
  static ScreenResolutionSource source;
  return source;
}

}  // namespace

ScreenResolution GetScreenResolution() {
  const ScreenResolutionSource& source = CurrentSource();
  return source ? source() : ScreenResolution{};
}

void SetScreenResolutionSource(ScreenResolutionSource Source) { CurrentSource() = std::move(Source); }
