#include "calendar/ui/pending_input.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

namespace {

class TInputSwallower : public QObject {
 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    switch (Event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
        return true;
      default:
        return QObject::eventFilter(Watched, Event);
    }
  }
};

}  // namespace

void DropPendingInput() {
  TInputSwallower Swallower;
  QCoreApplication::instance()->installEventFilter(&Swallower);
  // The window system's events are read from its connection and handed on
  // here; the input among them reaches the filter and goes no further.
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  QCoreApplication::instance()->removeEventFilter(&Swallower);
}
