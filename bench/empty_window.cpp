// The yardstick: a window of the same toolkit and size that shows nothing, up to its first paint.
#include <QApplication>
#include <QWidget>

#include "report.h"

namespace {

struct EmptyWindow : QWidget {
  void paintEvent(QPaintEvent*) override {
    QMetaObject::invokeMethod(this, [] { reportAndExit(); }, Qt::QueuedConnection);
  }
};

}  // namespace

int main(int argc, char** argv) {
  const QApplication application(argc, argv);
  EmptyWindow window;
  window.resize(1400, 900);
  window.show();
  return QApplication::exec();
}
