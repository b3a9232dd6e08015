#include "platform/linux/qt.h"

#include <QApplication>
#include <QLoggingCategory>

// Fontconfig keeps its configuration behind offsets, which LeakSanitizer cannot follow.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig";
}

extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}

namespace platform {

void startQt(Output output) {
  if (QCoreApplication::instance() != nullptr) return;
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");  // the canvas does its own
  if (output == Output::memory) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLoggingCategory::setFilterRules("default.warning=false");  // it misses a desktop session's folders
  }

  static char name[] = "corvandex";
  static char* arguments[] = {name, nullptr};
  static int count = 1;
  new QApplication(count, arguments);  // Qt keeps it, and it must outlive every static font
}

}  // namespace platform
