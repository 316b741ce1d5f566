/*
 * Keeps a row of panels and paints each as a sunken box with its text. PanelRect works out the
 * places from the stored widths at each call, so painting follows the bar's present size. Adding
 * or changing a panel only asks for a repaint.
 */
#include "calendar/ui/status_bar.h"

#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

#include <algorithm>

namespace {

// Room between a panel's sunken edge and its text.
constexpr int TextMargin = 3;

}  // namespace

TStatusBar::TStatusBar(QWidget* Parent) : QWidget(Parent) {}

void TStatusBar::AddPanel(int Width, const QString& Text) {
  FPanels.push_back({Width, Text});
  update();
}

void TStatusBar::SetPanelText(int Index, const QString& Text) {
  // An index past the last panel throws std::out_of_range.
  FPanels.at(Index).Text = Text;
  update();
}

QRect TStatusBar::PanelRect(int Index) const {
  int Left = 0;
  for (int I = 0; I < Index; ++I) Left += FPanels.at(I).Width;
  const bool Last = Index == PanelCount() - 1;
  // With widths 100 and 50 on a bar 300 wide, panel 1 starts at 100 and gets 200; its own 50 goes
  // unused. A bar narrower than Left gives 0, not a negative width.
  const int Width = Last ? std::max(0, width() - Left) : FPanels.at(Index).Width;
  return QRect(Left, 0, Width, height());
}

void TStatusBar::paintEvent(QPaintEvent*) {
  QPainter Painter(this);
  Painter.fillRect(rect(), palette().color(QPalette::Window));
  for (int I = 0; I < PanelCount(); ++I) {
    // Panels stand one pixel apart, with a sunken edge, as on the desktop
    // the window was designed for.
    const QRect Area = PanelRect(I).adjusted(0, 2, -2, 0);
    qDrawShadePanel(&Painter, Area, palette(), true, 1);
    Painter.setPen(palette().color(QPalette::WindowText));
    const QRect TextArea = Area.adjusted(TextMargin, 1, -TextMargin, -1);
    Painter.drawText(TextArea, Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(FPanels[I].Text, Qt::ElideRight, TextArea.width()));
  }
}

void TStatusBar::mousePressEvent(QMouseEvent* Event) {
  // Other buttons are left to the parent; an accepted left press brings its release here.
  Event->setAccepted(Event->button() == Qt::LeftButton);
}

void TStatusBar::mouseReleaseEvent(QMouseEvent* Event) {
  // A release outside the bar cancels the click.
  if (Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint())) {
    emit Clicked();
  }
}
