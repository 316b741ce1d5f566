#pragma once
// A status bar of fixed-width panels, the last one reaching to the right
// end of the bar. A click anywhere on it is reported once, whichever panel
// it hit.

#include <QRect>
#include <QString>
#include <QWidget>
#include <vector>

struct TStatusPanel {
  int Width = 0;
  QString Text;
};

class TStatusBar : public QWidget {
  Q_OBJECT

 public:
  explicit TStatusBar(QWidget* Parent = nullptr);

  void AddPanel(int Width, const QString& Text);
  void SetPanelText(int Index, const QString& Text);
  int PanelCount() const { return static_cast<int>(FPanels.size()); }
  const TStatusPanel& Panel(int Index) const { return FPanels.at(Index); }
  // Where panel Index lies on the bar; the last one fills the rest.
  QRect PanelRect(int Index) const;

 signals:
  void Clicked();

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;

 private:
  std::vector<TStatusPanel> FPanels;
};
