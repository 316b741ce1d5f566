#pragma once
// A picture control: shows a bitmap at its own size and reports clicks.
// The bitmap stays available to whoever draws it elsewhere (the PDF
// calendar takes its weekend tile from a hidden one).

#include <QLabel>

#include "platform/bitmap.h"

class TImage : public QLabel {
  Q_OBJECT

 public:
  explicit TImage(QWidget* Parent = nullptr);

  const TBitmap& Picture() const { return FPicture; }
  // For a drawer that takes the bitmap as it is (the PDF writer).
  TBitmap& Picture() { return FPicture; }
  void SetPicture(TBitmap APicture);

 signals:
  // The left button went down and came up again over the picture.
  void Clicked();

 protected:
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;

 private:
  TBitmap FPicture;
};
