#include "calendar/ui/window_font.h"

#include <QStringList>

#include "platform/window_font.h"

QFont WindowFont() {
  QFont Font;
  Font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
  Font.setStyleHint(QFont::SansSerif);
  Font.setPixelSize(WindowFontPixelSize);
  return Font;
}
