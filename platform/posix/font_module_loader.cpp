// FindFontFace and WithCapitalFirstLetter on Linux, answered by the fonts'
// own module, which is loaded the first time either is asked.

#include <dlfcn.h>
#include <unistd.h>

#include <mutex>
#include <string>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/posix/font_module.h"
#include "platform/title_case.h"

namespace {

// Where the module is: from the program's folder as installed (the build
// gives the path from the install's program folder), else where the build
// made it.
std::string FontModulePath() {
  const std::string installed = ExecutableFolder() + DAYLOOM_INSTALLED_FONT_MODULE;
  return access(installed.c_str(), F_OK) == 0 ? installed : DAYLOOM_BUILT_FONT_MODULE;
}

// The module, loaded once for the process. A module that cannot be loaded
// is a broken installation: the error names it and says why.
const TFontModule& FontModule() {
  static const TFontModule* module = nullptr;
  static std::string failure;
  static std::once_flag loaded;
  std::call_once(loaded, [] {
    const std::string path = FontModulePath();
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    using TEntry = const TFontModule* (*)();
    const auto entry = library != nullptr ? reinterpret_cast<TEntry>(dlsym(library, FontModuleEntry)) : nullptr;
    if (entry != nullptr) {
      module = entry();
    } else {
      const char* why = dlerror();
      failure = why != nullptr ? why : path;
    }
  });
  if (module == nullptr) throw EFOpenError(failure);
  return *module;
}

}  // namespace

std::shared_ptr<const TFontFace> FindFontFace(std::string_view Utf8Text, const TFontStyle& Style) {
  return FontModule().FindFontFace(Utf8Text, Style);
}

std::string WithCapitalFirstLetter(std::string_view Utf8Text, const std::string& Locale) {
  return FontModule().WithCapitalFirstLetter(Utf8Text, Locale);
}
