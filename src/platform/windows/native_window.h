// What the main window and the dialogs share: a top-level window whose messages reach an object.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>

#include "platform/scale.h"

namespace platform {

class NativeWindow {
public:
  // Answers nothing to leave a message to the system.
  using Handler = std::function<std::optional<LRESULT>(UINT message, WPARAM wParam, LPARAM lParam)>;

  // `minimum` is logical, and includes the frame. Messages reach `handler` only once this has returned.
  NativeWindow(DWORD style, HWND owner, Size minimum, Handler handler);
  ~NativeWindow();
  NativeWindow(const NativeWindow&) = delete;
  NativeWindow& operator=(const NativeWindow&) = delete;

  // Null when the system refused to make it.
  HWND handle() const { return handle_; }

  Scale scale() const { return Scale(static_cast<int>(GetDpiForWindow(handle_))); }

  // In device pixels.
  Size clientSize() const;
  Rect bounds() const;
  void place(Rect bounds) const;

private:
  static LRESULT CALLBACK wndproc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  std::optional<LRESULT> receive(UINT message, WPARAM wParam, LPARAM lParam) const;

  Size minimum_;
  Handler handler_;
  HWND handle_;
};

Rect boundsOf(HWND window);

}  // namespace platform
