#pragma once
// The colour chooser of the weekend colour. It opens on the last colour the
// user confirmed (black at first) and keeps the one confirmed. Colours are
// RGB values with red in the low byte, blue in bits 16 to 23, as the HTML
// colour code takes them.

#include <QColor>
#include <QObject>
#include <functional>
#include <optional>

// Shows a chooser opened on Initial; the confirmed colour, or nothing when
// the user cancelled. Tests put one that answers in the user's place.
using ColorChooser = std::function<std::optional<int>(int Initial)>;

QColor ColorFromRgbValue(int Value);
int RgbValueFromColor(const QColor& Color);

class TColorDialog : public QObject {
  Q_OBJECT

 public:
  explicit TColorDialog(QObject* Parent = nullptr);

  int Color() const { return FColor; }
  void SetColor(int AColor) { FColor = AColor; }

  // Shows the chooser modally; true, with Color() the chosen colour, when
  // the user confirmed one.
  bool Execute();

  // An empty chooser restores Qt's colour dialog.
  void SetChooser(ColorChooser Chooser);

 private:
  int FColor = 0;
  ColorChooser FChooser;
};
