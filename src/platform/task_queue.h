// `Tasks` for any window that can be woken from another thread.
#pragma once

#include <deque>
#include <mutex>

#include "platform/window.h"

namespace platform {

class TaskQueue final : public Tasks {
public:
  // `wake` makes the interface thread call `drain` soon. It is called on any thread, but never after `close`.
  explicit TaskQueue(std::function<void()> wake) : wake_(std::move(wake)) {}

  void start(std::function<void()> work) override;
  void post(std::function<void()> closure) override;

  // The rest is for the interface thread.
  void drain();
  void close();

  // While one lives, `drain` does nothing: a box or a dialog is running a loop of its own inside a handler.
  class Pause {
  public:
    explicit Pause(TaskQueue& queue) : queue_(queue) { ++queue_.pauses_; }
    ~Pause();
    Pause(const Pause&) = delete;
    Pause& operator=(const Pause&) = delete;

  private:
    TaskQueue& queue_;
  };

private:
  std::function<void()> takeNext();

  std::mutex mutex_;
  std::function<void()> wake_;
  std::deque<std::function<void()>> closures_;
  int pauses_ = 0;
};

}  // namespace platform
