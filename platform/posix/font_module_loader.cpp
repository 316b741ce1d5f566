// FindFontFace on Linux, answered by the fonts' own module, which is loaded
// the first time it is asked.

#include "platform/posix/font_module.h"
#include "platform/posix/module_loader.h"

namespace {

TModuleLoader<TFontModule> FontModule(DAYLOOM_INSTALLED_FONT_MODULE, DAYLOOM_BUILT_FONT_MODULE, FontModuleEntry);

}  // namespace

std::shared_ptr<const TFontFace> FindFontFace(std::string_view Utf8Text, const TFontStyle& Style) {
  return FontModule->FindFontFace(Utf8Text, Style);
}
