#include "platform/windows/native_window.h"

namespace platform {
namespace {

constexpr int iconResource = 2;

// Without CS_DBLCLKS, so that the second of two quick presses is a press like any other.
const wchar_t* windowClass(WNDPROC procedure) {
  const HINSTANCE program = GetModuleHandleW(nullptr);
  const WNDCLASSW description{
      .style = CS_HREDRAW | CS_VREDRAW,
      .lpfnWndProc = procedure,
      .hInstance = program,
      .hIcon = LoadIconW(program, MAKEINTRESOURCEW(iconResource)),
      .hCursor = LoadCursorW(nullptr, IDC_ARROW),
      .hbrBackground = GetSysColorBrush(COLOR_BTNFACE),
      .lpszClassName = L"Corvandex",
  };
  [[maybe_unused]] static const ATOM registered = RegisterClassW(&description);
  return description.lpszClassName;
}

Rect rectOf(const RECT& r) {
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

}  // namespace

Rect boundsOf(HWND window) {
  RECT bounds{};
  GetWindowRect(window, &bounds);
  return rectOf(bounds);
}

NativeWindow::NativeWindow(DWORD style, HWND owner, Size minimum, Handler handler)
    : minimum_(minimum), handler_(std::move(handler)) {
  // On its owner's monitor, whose scale it then has.
  const Rect parent = boundsOf(owner);
  handle_ = CreateWindowExW(0, windowClass(wndproc), L"", style, parent.x + parent.w / 2, parent.y + parent.h / 2, 200,
                            200, owner, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (handle_ != nullptr) SetWindowLongPtrW(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

NativeWindow::~NativeWindow() {
  if (handle_ == nullptr) return;
  SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
  DestroyWindow(handle_);
}

Size NativeWindow::clientSize() const {
  RECT client{};
  GetClientRect(handle_, &client);
  return {client.right, client.bottom};
}

Rect NativeWindow::bounds() const {
  return boundsOf(handle_);
}

void NativeWindow::place(Rect bounds) const {
  MoveWindow(handle_, bounds.x, bounds.y, bounds.w, bounds.h, TRUE);
}

LRESULT NativeWindow::wndproc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (const auto* self = reinterpret_cast<const NativeWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA))) {
    if (const auto result = self->receive(message, wParam, lParam)) return *result;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

std::optional<LRESULT> NativeWindow::receive(UINT message, WPARAM wParam, LPARAM lParam) const {
  if (message == WM_GETMINMAXINFO) {
    const Size minimum = scale().toDevice(minimum_);
    reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = {minimum.w, minimum.h};
    return 0;
  }
  if (message == WM_DPICHANGED) place(rectOf(*reinterpret_cast<const RECT*>(lParam)));
  return handler_(message, wParam, lParam);
}

}  // namespace platform
