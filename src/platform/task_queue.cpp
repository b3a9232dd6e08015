/*
 * Carries closures from any thread to the interface thread, which runs them in order of arrival.
 * `post` stores one and calls the wake-up under the mutex; `drain` takes them out one at a time
 * and runs each with the mutex free, so a closure may post another. Closing empties the queue and
 * turns later posts into nothing.
 */
#include "platform/task_queue.h"

#include <thread>

namespace platform {

void TaskQueue::start(std::function<void()> work) {
  std::thread(std::move(work)).detach();
}

void TaskQueue::post(std::function<void()> closure) {
  const std::lock_guard lock(mutex_);
  if (!wake_) return;
  closures_.push_back(std::move(closure));
  wake_();
}

std::function<void()> TaskQueue::takeNext() {
  const std::lock_guard lock(mutex_);
  if (closures_.empty()) return nullptr;
  auto closure = std::move(closures_.front());
  closures_.pop_front();
  return closure;
}

void TaskQueue::drain() {
  // Needs no lock, because the count is touched only on the interface thread.
  if (pauses_ > 0) return;
  while (const auto closure = takeNext()) closure();
}

void TaskQueue::close() {
  const std::lock_guard lock(mutex_);
  wake_ = nullptr;
  closures_.clear();
}

TaskQueue::Pause::~Pause() {
  --queue_.pauses_;
  const std::lock_guard lock(queue_.mutex_);
  // A wake-up that came during the pause was spent on a `drain` that did nothing, so another is
  // needed for what is still waiting.
  if (queue_.wake_ && !queue_.closures_.empty()) queue_.wake_();
}

}  // namespace platform
