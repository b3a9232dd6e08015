/*
 * Queues background work and posted closures under one mutex until the driver asks for them, and
 * answers dialogs from fields that the test has set.
 */
#include "support/fake_window.h"

#include <utility>

void HeldTasks::start(std::function<void()> work) {
  const std::lock_guard lock(mutex_);
  waiting_.push_back(std::move(work));
}

void HeldTasks::post(std::function<void()> closure) {
  const std::lock_guard lock(mutex_);
  posted_.push_back(std::move(closure));
}

void HeldTasks::release() {
  const std::lock_guard lock(mutex_);
  for (auto& work : std::exchange(waiting_, {})) running_.emplace_back(std::move(work));
}

// Destroying a jthread joins it. The mutex is not taken, because a task that is about to post
// needs it and would never end.
void HeldTasks::join() {
  running_.clear();
}

// The lock is dropped around each closure, since it may itself post or start work. What it posts
// joins the queue and runs in this same loop.
void HeldTasks::deliver() {
  std::unique_lock lock(mutex_);
  while (!posted_.empty()) {
    const auto closure = std::move(posted_.front());
    posted_.pop_front();
    lock.unlock();
    closure();
    lock.lock();
  }
}

void HeldTasks::discard() {
  const std::lock_guard lock(mutex_);
  waiting_.clear();
  posted_.clear();
}

std::size_t HeldTasks::waiting() const {
  const std::lock_guard lock(mutex_);
  return waiting_.size();
}

bool FakeWindow::messageBox(platform::MessageKind kind, std::string_view heading, std::string_view text) {
  boxes.push_back({kind, std::string(heading), std::string(text)});
  return kind == platform::MessageKind::question && answerYes;
}

Result<std::optional<std::string>> FakeWindow::chooseFile(const platform::FileRequest& request) {
  fileRequests.push_back(request);
  return chosenFile;
}

void FakeWindow::showDialog(platform::Dialog& dialog) {
  if (inDialog) inDialog(dialog);
}

void activate(platform::Control& control) {
  if (control.action) control.action();
}
