// A window that is never shown: it records what it is asked for and answers from a script.
#pragma once

#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/dialog.h"
#include "platform/window.h"

// Background work waits here until a test lets it run.
class HeldTasks : public platform::Tasks {
public:
  void start(std::function<void()> work) override;
  void post(std::function<void()> closure) override;

  // Gives each waiting task its thread.
  void release();
  // Waits for those threads.
  void join();
  // Runs what has been posted, as the outermost loop would.
  void deliver();
  // Forgets what has not run, as closing the window does. A waiting task keeps this object alive.
  void discard();

  std::size_t waiting() const;

private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> waiting_;
  std::deque<std::function<void()>> posted_;
  std::vector<std::jthread> running_;
};

struct ShownBox {
  platform::MessageKind kind;
  std::string title;
  std::string text;
};

class FakeWindow : public platform::Window {
public:
  std::string title;
  int repaintsAsked = 0;
  std::vector<ShownBox> boxes;
  std::vector<platform::FileRequest> fileRequests;
  std::shared_ptr<HeldTasks> held = std::make_shared<HeldTasks>();

  // The user's side.
  bool answerYes = false;
  Result<std::optional<std::string>> chosenFile = std::optional<std::string>{};
  std::function<void(platform::Dialog&)> inDialog;

  void invalidate() override { ++repaintsAsked; }
  void setTitle(std::string_view text) override { title = text; }
  bool messageBox(platform::MessageKind kind, std::string_view heading, std::string_view text) override;
  Result<std::optional<std::string>> chooseFile(const platform::FileRequest& request) override;
  void showDialog(platform::Dialog& dialog) override;
  std::shared_ptr<platform::Tasks> tasks() override { return held; }
  void run() override {}
};

// Does what a dialog's view does once the user has pressed or changed a control.
void activate(platform::Control& control);
