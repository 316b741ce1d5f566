#include "calendar/ui/pictures.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include "calendar/ui/bitmap_image.h"

TBitmap MakeBanner() {
  QImage Image(368, 67, QImage::Format_RGB888);
  Image.fill(Qt::white);
  QPainter Painter(&Image);
  Painter.setRenderHint(QPainter::TextAntialiasing);

  QFont Title;
  Title.setFamilies({QStringLiteral("Liberation Sans")});
  Title.setStyleHint(QFont::SansSerif);
  Title.setPixelSize(40);
  Title.setBold(true);
  Painter.setFont(Title);
  Painter.setPen(QColor(0x00, 0x00, 0x80));
  Painter.drawText(QRect(16, 0, 352, 67), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Dayloom"));
  Painter.end();
  return FromQImage(Image);
}
