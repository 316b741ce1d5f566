// FetchAddress on Linux, answered by the fetching module, which is loaded
// the first time an address is fetched.

#include "platform/posix/fetch_module.h"
#include "platform/posix/module_loader.h"

namespace {

TModuleLoader<TFetchModule> FetchModule(DAYLOOM_INSTALLED_FETCH_MODULE, DAYLOOM_BUILT_FETCH_MODULE,
                                        FetchModuleEntry);

}  // namespace

std::string FetchAddress(const std::string& Url, const TFetchLimits& Limits) {
  return FetchModule->FetchAddress(Url, Limits);
}
