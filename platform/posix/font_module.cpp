// The entry point of libdayloom-fonts.so.

#include "platform/posix/font_module.h"

extern "C" __attribute__((visibility("default"))) const TFontModule* DayloomFontModule() {
  static const TFontModule module{FindInstalledFontFace, CapitalFirstLetterWithIcu};
  return &module;
}
