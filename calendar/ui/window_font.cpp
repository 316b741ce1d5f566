#include "calendar/ui/window_font.h"

#include <QFontDatabase>

#include "platform/window_font.h"

QFont WindowFont() {
  // Only a family that is installed is asked for: a missing one makes Qt
  // look for its fallbacks at once, which took a tenth of the window's
  // start-up.
  const QString Designed = QStringLiteral("MS Sans Serif");
  QFont Font(QFontDatabase::hasFamily(Designed) ? Designed : QStringLiteral("Liberation Sans"));
  Font.setStyleHint(QFont::SansSerif);
  Font.setPixelSize(WindowFontPixelSize);
  return Font;
}
