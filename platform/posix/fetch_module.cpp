// The entry point of libdayloom-fetch.so.

#include "platform/posix/fetch_module.h"

// The unmangled name matches FetchModuleEntry; the table is static, so the returned pointer
// outlives the call.
extern "C" __attribute__((visibility("default"))) const TFetchModule* DayloomFetchModule() {
  static const TFetchModule Module{[](const std::string& Url, const TFetchLimits& Limits) {
    return FetchAddress(Url, Limits);
  }};
  return &Module;
}
