#include "calendar/ui/window_font.h"

#include <QFontMetrics>
#include <QStringList>

#include "calendar/ui/ansi_codepage.h"

QFont WindowFont() {
  QFont Font;
  Font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
  Font.setStyleHint(QFont::SansSerif);
  Font.setPixelSize(13);
  return Font;
}

int TitleWidthInWindowFont(const std::string& AnsiText, int CodePage) {
  return QFontMetrics(WindowFont()).horizontalAdvance(FromAnsi(AnsiText, CodePage));
}
