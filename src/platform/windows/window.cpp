/*
 * Puts a main window on the screen and turns what Windows sends it into calls on the caller's
 * WindowEvents. createWindow builds it, and run dispatches messages until WM_CLOSE posts the quit.
 * Pointer positions become logical ones with the scale kept by the last paint, so they match what
 * was drawn. Queued tasks run on the same thread, between messages; the callback given to the
 * queue posts an empty message that wakes the loop.
 */
#include "platform/window.h"

#include <windows.h>

#include <commctrl.h>
#include <commdlg.h>
#include <fmt/core.h>
#include <objbase.h>
#include <windowsx.h>

#include <algorithm>

#include "base/utf8.h"
#include "platform/task_queue.h"
#include "platform/windows/dialog_view.h"
#include "platform/windows/gdi_canvas.h"
#include "platform/windows/native_window.h"
#include "platform/windows/system_error.h"
#include "platform/windows/wide.h"

namespace platform {
namespace {

constexpr std::size_t longestPath = 32'768;

std::optional<Key> keyOf(WPARAM virtualKey) {
  switch (virtualKey) {
    case VK_TAB: return GetKeyState(VK_SHIFT) < 0 ? Key::shiftTab : Key::tab;
    case VK_RETURN: return Key::enter;
    case VK_ESCAPE: return Key::escape;
    case VK_BACK: return Key::backspace;
    default: return std::nullopt;
  }
}

UINT styleOf(MessageKind kind) {
  switch (kind) {
    case MessageKind::warning: return MB_ICONWARNING;
    case MessageKind::error: return MB_ICONERROR;
    case MessageKind::question: return MB_ICONQUESTION | MB_YESNO;
    default: return MB_ICONINFORMATION;
  }
}

bool showBox(HWND owner, MessageKind kind, std::string_view title, std::string_view text) {
  // Only a question has a Yes button, so the other kinds answer false however they are closed.
  return MessageBoxW(owner, widen(text).c_str(), widen(title).c_str(), styleOf(kind)) == IDYES;
}

class MainWindow final : public Window {
public:
  explicit MainWindow(WindowEvents events)
      : events_(std::move(events)),
        window_(WS_OVERLAPPEDWINDOW, nullptr, minimumWindow, std::bind_front(&MainWindow::receive, this)) {}
  // Callers of tasks() share the queue and may hold it after the window is gone, so it is closed
  // here even if run was never called.
  ~MainWindow() override { tasks_->close(); }

  HWND handle() const { return window_.handle(); }

  void invalidate() override { InvalidateRect(handle(), nullptr, FALSE); }
  void setTitle(std::string_view title) override { SetWindowTextW(handle(), widen(title).c_str()); }

  bool messageBox(MessageKind kind, std::string_view title, std::string_view text) override {
    return showBox(owner_, kind, title, text);
  }

  Result<std::optional<std::string>> chooseFile(const FileRequest& request) override {
    // The chooser wants a null after each filter string and one more after the list. With the
    // added bar, "A|*.a" becomes A, null, *.a, null, and c_str supplies the last null.
    std::wstring filters = widen(request.filters + '|');
    std::ranges::replace(filters, L'|', L'\0');
    const std::wstring title = widen(request.title);
    const std::wstring folder = widen(request.folder);
    std::wstring path(longestPath, L'\0');
    OPENFILENAMEW chooser{
        .lStructSize = sizeof chooser,
        .hwndOwner = owner_,
        .lpstrFilter = filters.c_str(),
        .nFilterIndex = 1,
        .lpstrFile = path.data(),
        .nMaxFile = longestPath,
        .lpstrInitialDir = folder.empty() ? nullptr : folder.c_str(),
        .lpstrTitle = title.c_str(),
        .Flags = OFN_FILEMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY,
    };
    if (GetOpenFileNameW(&chooser)) return std::optional(narrow(path.c_str()));
    // GetOpenFileNameW returns zero on cancel as well as on failure. An extended error of 0 means
    // the user cancelled, which gives an empty optional rather than an error.
    if (const DWORD code = CommDlgExtendedError())
      return fail(fmt::format("error {:#x} del selector de archivos", code));
    return std::optional<std::string>{};
  }

  void showDialog(Dialog& dialog) override { runDialog(dialog, owner_); }
  std::shared_ptr<Tasks> tasks() override { return tasks_; }

  void run() override {
    fitToScreen();
    ShowWindow(handle(), SW_SHOWNORMAL);
    SetFocus(handle());

    // Boxes and dialogs have loops of their own, so only this one ever runs the queue.
    for (MSG message{}; GetMessageW(&message, nullptr, 0, 0) > 0;) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
      if (!closing_) tasks_->drain();
    }
    tasks_->close();
  }

private:
  void fitToScreen() const {
    const Size screen{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    // What the borders and title bar add around the client area, in device pixels. It is added
    // back below because place takes the whole window.
    const Size frame{window_.bounds().w - window_.clientSize().w, window_.bounds().h - window_.clientSize().h};
    const Size client = window_.scale().toDevice(tamanoClienteParaPantalla(screen, frame, window_.scale()));
    const Size whole{client.w + frame.w, client.h + frame.h};
    const Point origin = centrarVentana(screen, whole);
    window_.place({origin.x, origin.y, whole.w, whole.h});
  }

  void paint() {
    PAINTSTRUCT painting{};
    const HDC screen = BeginPaint(handle(), &painting);
    const Size size = window_.clientSize();
    if (size.w > 0 && size.h > 0) {
      // The buffer is kept between paints and rebuilt when its size no longer matches or it came
      // out unusable. If the new one fails too, the canvas draws straight on the screen.
      if (!buffer_ || !*buffer_ || buffer_->size() != size) buffer_.emplace(size);
      scale_ = window_.scale();
      GdiCanvas canvas(*buffer_ ? buffer_->dc() : screen, scale_);
      events_.paint(canvas, scale_.aLogico(size));
      if (*buffer_) BitBlt(screen, 0, 0, size.w, size.h, buffer_->dc(), 0, 0, SRCCOPY);
    }
    EndPaint(handle(), &painting);
  }

  Point pointOf(LPARAM position) const { return scale_.aLogico(Point{GET_X_LPARAM(position), GET_Y_LPARAM(position)}); }

  void press(LPARAM position, MouseButton button) {
    SetFocus(handle());
    events_.mouseDown(pointOf(position), button);
  }

  bool turnWheel(int delta, LPARAM screenPosition) const {
    POINT point{GET_X_LPARAM(screenPosition), GET_Y_LPARAM(screenPosition)};
    // Wheel messages carry screen coordinates, while the other mouse messages handled here are
    // relative to the client area.
    ScreenToClient(handle(), &point);
    return delta != 0 && events_.wheel(delta > 0 ? Wheel::up : Wheel::down, scale_.aLogico(Point{point.x, point.y}));
  }

  std::optional<LRESULT> receive(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
      // Saying that the background is erased keeps Windows from filling it before a paint, which
      // would flicker.
      case WM_ERASEBKGND: return 1;
      case WM_PAINT: paint(); return 0;
      case WM_DPICHANGED: invalidate(); return 0;
      case WM_MOUSEMOVE: events_.mouseMove(pointOf(lParam)); return 0;
      case WM_LBUTTONDOWN: press(lParam, MouseButton::left); return 0;
      case WM_RBUTTONDOWN: press(lParam, MouseButton::right); return 0;
      case WM_LBUTTONUP:
      case WM_RBUTTONUP: return 0;
      case WM_MOUSEWHEEL:
        if (!turnWheel(GET_WHEEL_DELTA_WPARAM(wParam), lParam)) break;
        return 0;
      case WM_KEYDOWN:
        if (!keyOf(wParam)) break;
        events_.keyDown(*keyOf(wParam));
        return 0;
      case WM_CHAR:
        // A character beyond U+FFFF arrives as two WM_CHAR messages, one surrogate each, so typed_
        // keeps state between calls.
        if (const auto character = typed_.add(static_cast<char16_t>(wParam))) events_.character(*character);
        return 0;
      case WM_CLOSE:
        closing_ = true;
        PostQuitMessage(0);
        return 0;
      default: break;
    }
    return std::nullopt;
  }

  WindowEvents events_;
  Scale scale_;  // of the last paint pass, whose zones the pointer meets
  std::optional<Surface> buffer_;
  utf8::SurrogateJoiner typed_;
  bool closing_ = false;
  // Declared after events_, buffer_ and typed_ because Windows sends messages while a window is
  // being created, and receive may use them. owner_ and tasks_ take their handle from it, so they
  // must stay below.
  NativeWindow window_;
  HWND owner_ = handle();  // of boxes and dialogs
  std::shared_ptr<TaskQueue> tasks_ =
      std::make_shared<TaskQueue>([window = handle()] { PostMessageW(window, WM_NULL, 0, 0); });
};

}  // namespace

Result<std::unique_ptr<Window>> createWindow(WindowEvents events) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);  // for the file chooser
  InitCommonControls();
  auto window = std::make_unique<MainWindow>(std::move(events));
  if (window->handle() == nullptr) return lastError();
  return window;
}

void showFatalError(std::string_view title, std::string_view text) {
  showBox(nullptr, MessageKind::error, title, text);
}

}  // namespace platform
