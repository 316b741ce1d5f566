// The baselines: an empty QWidget of the window's size, started the plain
// Qt way, reporting its first paint. With the argument "label" the widget
// shows one line of text, which shows what drawing any text costs at
// start-up (loading the font database and the glyphs).

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <chrono>
#include <cstring>

#include "bench/startup/first_paint.h"
#include "calendar/form/window_description.h"

int main(int argc, char** argv) {
  const auto MainStarted = std::chrono::steady_clock::now();
  QApplication Application(argc, argv);
  QWidget Window;
  Window.resize(Form1Description.ClientWidth, Form1Description.ClientHeight);
  if (argc > 1 && std::strcmp(argv[1], "label") == 0) new QLabel(QStringLiteral("Create and view"), &Window);
  ReportFirstPaint(Window, MainStarted);
  Window.show();
  return QApplication::exec();
}
