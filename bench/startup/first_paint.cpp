/*
 * Watches a widget through an event filter; its first paint event queues a report, which prints
 * the figures and ends the event loop.
 */
#include "bench/startup/first_paint.h"

#include <sys/resource.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <cstdio>

namespace {

class FirstPaintWatcher : public QObject {
 public:
  FirstPaintWatcher(QWidget& Watched, std::chrono::steady_clock::time_point MainStarted)
      : QObject(&Watched), FMainStarted(MainStarted) {
    Watched.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* Event) override {
    if (Event->type() == QEvent::Paint && !FSeen) {
      // Set at once, so a second paint arriving before the queued report runs does not queue
      // another.
      FSeen = true;
      // Queued, so the time is taken once the paint has been done.
      QMetaObject::invokeMethod(this, [this] { Report(); }, Qt::QueuedConnection);
    }
    // False lets the event go on to the widget, which must still paint itself.
    return false;
  }

 private:
  void Report() const {
    const std::chrono::duration<double, std::milli> Elapsed = std::chrono::steady_clock::now() - FMainStarted;
    rusage Usage{};
    getrusage(RUSAGE_SELF, &Usage);
    std::printf("first_paint_ms=%.2f peak_rss_kb=%ld\n", Elapsed.count(), Usage.ru_maxrss);
    std::fflush(stdout);
    QCoreApplication::exit(0);
  }

  std::chrono::steady_clock::time_point FMainStarted;
  bool FSeen = false;
};

}  // namespace

void ReportFirstPaint(QWidget& Watched, std::chrono::steady_clock::time_point MainStarted) {
  // The watched widget is the parent and deletes the watcher.
  new FirstPaintWatcher(Watched, MainStarted);
}
