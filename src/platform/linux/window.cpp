/*
 * Runs the program's window on a Qt widget and turns Qt's events into calls on `WindowEvents`, in
 * logical pixels. `createWindow` looks for a display and starts Qt before it builds the widget,
 * which cannot exist without the application. `run` then places and shows the widget and stays in
 * Qt's loop. Work from other threads arrives through the task queue, whose wake-up posts a `drain`
 * to the interface thread. Boxes and dialogs run loops of their own, so each holds a pause on the
 * queue while open.
 */
#include "platform/window.h"

#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

#include "base/text.h"
#include "platform/linux/dialog_view.h"
#include "platform/linux/qt.h"
#include "platform/linux/qt_canvas.h"
#include "platform/process.h"
#include "platform/task_queue.h"

namespace platform {
namespace {

std::optional<Key> keyOf(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Tab: return Key::tab;
    // Qt reports Shift+Tab as a key of its own.
    case Qt::Key_Backtab: return Key::shiftTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return Key::enter;
    case Qt::Key_Escape: return Key::escape;
    case Qt::Key_Backspace: return Key::backspace;
    default: return std::nullopt;
  }
}

QMessageBox::Icon iconOf(MessageKind kind) {
  switch (kind) {
    case MessageKind::warning: return QMessageBox::Warning;
    case MessageKind::error: return QMessageBox::Critical;
    case MessageKind::question: return QMessageBox::Question;
    default: return QMessageBox::Information;
  }
}

// "Label|*.a;*.b|…" as "Label (*.a *.b);;…".
QString nameFilters(std::string_view filters) {
  const auto pieces = split(filters, '|');
  QStringList list;
  // Labels and patterns come in pairs, and a last label without a pattern is left out.
  // "Fotos|*.png;*.jpg" becomes "Fotos (*.png *.jpg)".
  for (std::size_t i = 0; i + 1 < pieces.size(); i += 2) {
    // As a pattern, "*.*" would hide files whose names have no dot, so it becomes "*".
    list << toQt(pieces[i]) + " (" + toQt(pieces[i + 1]).replace(';', ' ').replace("*.*", "*") + ')';
  }
  return list.join(";;");
}

class CanvasWidget final : public QWidget {
public:
  explicit CanvasWidget(WindowEvents events) : events_(std::move(events)) {
    // Qt does not erase the background first, so the paint handler has to cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_InputMethodEnabled);  // dead keys arrive that way
    // Without this, moves arrive only while a button is held down.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
  }

protected:
  void paintEvent(QPaintEvent*) override {
    // Read again at each paint, as the resolution may change; the mouse handlers use the scale of
    // the latest paint.
    scale_ = Scale(logicalDpiX());
    QtCanvas canvas(*this, scale_);
    events_.paint(canvas, scale_.aLogico(Size{width(), height()}));
  }

  void mouseMoveEvent(QMouseEvent* event) override { events_.mouseMove(pointOf(*event)); }

  // Qt hands the second press of a double click here too.
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) events_.mouseDown(pointOf(*event), MouseButton::left);
    if (event->button() == Qt::RightButton) events_.mouseDown(pointOf(*event), MouseButton::right);
  }

  void wheelEvent(QWheelEvent* event) override {
    const int delta = event->angleDelta().y();
    // Only the direction is passed on. A purely horizontal scroll has a delta of 0 and is ignored.
    if (delta != 0) events_.wheel(delta > 0 ? Wheel::up : Wheel::down, pointOf(*event));
  }

  void keyPressEvent(QKeyEvent* event) override {
    // A key with a meaning of its own stops here, so Enter does not also arrive as a carriage
    // return character.
    if (const auto key = keyOf(event->key())) return events_.keyDown(*key);
    typeText(event->text());
  }

  void inputMethodEvent(QInputMethodEvent* event) override { typeText(event->commitString()); }

  bool focusNextPrevChild(bool) override { return false; }  // Tab is the program's

private:
  Point pointOf(const QSinglePointEvent& event) const {
    const QPoint position = event.position().toPoint();
    return scale_.aLogico(Point{position.x(), position.y()});
  }

  void typeText(const QString& text) const {
    // Converted to whole code points first, so a character that takes two UTF-16 units arrives as
    // one.
    for (const char32_t character : text.toUcs4()) events_.character(character);
  }

  WindowEvents events_;
  Scale scale_;
};

class QtWindow final : public Window {
public:
  explicit QtWindow(WindowEvents events) : widget_(std::move(events)) {}
  // Others may hold the queue longer than the window lives. Closing it drops the wake-up, which
  // refers to this window.
  ~QtWindow() override { tasks_->close(); }

  void invalidate() override { widget_.update(); }
  void setTitle(std::string_view title) override { widget_.setWindowTitle(toQt(title)); }

  bool messageBox(MessageKind kind, std::string_view title, std::string_view text) override {
    const TaskQueue::Pause pause(*tasks_);
    const auto buttons = kind == MessageKind::question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok;
    QMessageBox box(iconOf(kind), toQt(title), toQt(text), buttons, owner());
    box.setTextFormat(Qt::PlainText);
    // True only for Yes: a box with just an OK button returns false, and so does dismissing a
    // question.
    return box.exec() == QMessageBox::Yes;
  }

  Result<std::optional<std::string>> chooseFile(const FileRequest& request) override {
    const TaskQueue::Pause pause(*tasks_);
    const QString path =
        QFileDialog::getOpenFileName(owner(), toQt(request.title), toQt(request.folder), nameFilters(request.filters));
    // Cancelling gives an empty path, which is reported as a success without a file, not as an
    // error.
    return path.isEmpty() ? std::nullopt : std::optional(path.toStdString());
  }

  void showDialog(Dialog& dialog) override {
    const TaskQueue::Pause pause(*tasks_);
    runDialog(dialog, owner());
  }

  std::shared_ptr<Tasks> tasks() override { return tasks_; }

  void run() override {
    const Scale scale(widget_.logicalDpiX());
    const Size screen{widget_.screen()->size().width(), widget_.screen()->size().height()};
    const Size minimum = scale.toDevice(minimumWindow);
    // The screen is measured in device pixels, the fit is worked out in logical ones, and the
    // result is scaled back. At 96 dpi, a 1920 by 1080 screen gives 1400 by 900, placed at 260,
    // 90.
    const Size size = scale.toDevice(tamanoClienteParaPantalla(screen, {}, scale));
    const Point origin = centrarVentana(screen, size);
    widget_.setMinimumSize(minimum.w, minimum.h);
    widget_.setGeometry(origin.x, origin.y, size.w, size.h);
    widget_.show();
    QApplication::exec();
    // No loop is left to run closures, so those waiting are dropped and later posts are ignored.
    tasks_->close();
  }

private:
  QWidget* owner() {
    // A box opened from a dialog must belong to that dialog; owned by the main window, it could
    // end up behind it.
    QWidget* dialog = QApplication::activeModalWidget();
    return dialog != nullptr ? dialog : &widget_;
  }

  CanvasWidget widget_;
  // The connection must be queued even on the interface thread: the queue calls this with its
  // mutex held, and a direct `drain` would try to lock that mutex again.
  std::shared_ptr<TaskQueue> tasks_ = std::make_shared<TaskQueue>(
      [this] { QMetaObject::invokeMethod(&widget_, [this] { tasks_->drain(); }, Qt::QueuedConnection); });
};

}  // namespace

Result<std::unique_ptr<Window>> createWindow(WindowEvents events) {
  // Qt would abort the process.
  if ((environment("DISPLAY") + environment("WAYLAND_DISPLAY") + environment("QT_QPA_PLATFORM")).empty()) {
    return fail("no hay ninguna pantalla disponible");
  }
  // Has to come before the widget is built.
  startQt(Output::display);
  return std::make_unique<QtWindow>(std::move(events));
}

// A window fails here only for want of a display, so there is nowhere to show a box.
void showFatalError(std::string_view title, std::string_view text) {
  qCritical().noquote() << toQt(title) + ": " + toQt(text);
}

}  // namespace platform
