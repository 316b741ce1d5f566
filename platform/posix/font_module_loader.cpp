// FindFontFace and WithCapitalFirstLetter on Linux, answered by the fonts'
// own module, which is loaded the first time either is asked.

#include "platform/posix/font_module.h"
#include "platform/posix/module_loader.h"
#include "platform/title_case.h"

namespace {

TModuleLoader<TFontModule> FontModule(DAYLOOM_INSTALLED_FONT_MODULE, DAYLOOM_BUILT_FONT_MODULE, FontModuleEntry);

}  // namespace

std::shared_ptr<const TFontFace> FindFontFace(std::string_view Utf8Text, const TFontStyle& Style) {
  return FontModule->FindFontFace(Utf8Text, Style);
}

std::string WithCapitalFirstLetter(std::string_view Utf8Text, const std::string& Locale) {
  return FontModule->WithCapitalFirstLetter(Utf8Text, Locale);
}
