/*
 * Keeps the bitmap beside the pixmap made from it, and turns a left press and release into one
 * signal.
 */
#include "calendar/ui/image_control.h"

#include <QMouseEvent>
#include <QPixmap>
#include <utility>

#include "calendar/ui/bitmap_image.h"

TImage::TImage(QWidget* Parent) : QLabel(Parent) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TImage::SetPicture(TBitmap APicture) {
  FPicture = std::move(APicture);
  setPixmap(QPixmap::fromImage(ToQImage(FPicture)));
}

void TImage::mousePressEvent(QMouseEvent* Event) {
  // Accepting the left press brings its release here too, even from outside the picture, where
  // rect() rules it out.
  Event->setAccepted(Event->button() == Qt::LeftButton);
}

void TImage::mouseReleaseEvent(QMouseEvent* Event) {
  if (Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint())) {
    emit Clicked();
  }
}
