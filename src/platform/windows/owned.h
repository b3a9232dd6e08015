// The owner of a system handle.
#pragma once

#include <utility>

namespace platform {

// Calls `release` on a handle that is not null: `Owned<HDC, DeleteDC> dc(CreateCompatibleDC(nullptr));`
template <class Handle, auto release>
class Owned {
public:
  Owned() = default;
  explicit Owned(Handle handle) : handle_(handle) {}
  Owned(Owned&& other) noexcept : handle_(std::exchange(other.handle_, Handle{})) {}
  Owned& operator=(Owned&& other) noexcept {
    reset(std::exchange(other.handle_, Handle{}));
    return *this;
  }
  ~Owned() { reset(); }

  explicit operator bool() const { return handle_ != Handle{}; }
  Handle get() const { return handle_; }

  void reset(Handle handle = {}) {
    if (const Handle former = std::exchange(handle_, handle); former != Handle{}) release(former);
  }

  // For a function that hands the handle back through a pointer.
  Handle* put() {
    reset();
    return &handle_;
  }

private:
  Handle handle_{};
};

}  // namespace platform
