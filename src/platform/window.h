// The main window: one canvas, its input, and the boxes and dialogs shown over it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/geometry.h"
#include "base/result.h"

namespace platform {

class Canvas;
struct Dialog;

enum class MouseButton { left, right };
enum class Key { tab, shiftTab, enter, escape, backspace };
enum class Wheel { up, down };  // one notch or many, a message is one step

// What the window tells the program. Positions and sizes are logical pixels, at the scale last painted.
struct WindowEvents {
  std::function<void(Canvas&, Size)> paint;
  std::function<void(Point)> mouseMove;
  std::function<void(Point, MouseButton)> mouseDown;  // every press, however quickly it follows another
  std::function<void(Key)> keyDown;
  std::function<void(char32_t)> character;
  std::function<bool(Wheel, Point)> wheel;  // answers whether it was used
};

enum class MessageKind { information, warning, error, question };

struct FileRequest {
  std::string title;
  std::string filters;  // "Label|*.a;*.b|Another label|*.*"; the first is selected
  std::string folder;   // where to start; empty leaves it to the system
};

// How work leaves the interface thread and comes back. It may be used from any thread and outlive the window.
class Tasks {
public:
  virtual ~Tasks() = default;

  // Runs `work` on a thread of its own. Nothing ever waits for it.
  virtual void start(std::function<void()> work) = 0;

  // Runs `closure` on the interface thread, from the outermost loop only: never inside a message box or a dialog.
  // Once the window is gone it is dropped.
  virtual void post(std::function<void()> closure) = 0;
};

// For the interface thread only. Boxes and dialogs belong to the dialog that is showing, or else to the window.
class Window {
public:
  virtual ~Window() = default;

  virtual void invalidate() = 0;
  virtual void setTitle(std::string_view title) = 0;

  // A question has the buttons Yes and No, and answers true for Yes.
  virtual bool messageBox(MessageKind kind, std::string_view title, std::string_view text) = 0;

  // The chosen file's path, or nothing when the user cancels.
  virtual Result<std::optional<std::string>> chooseFile(const FileRequest& request) = 0;

  // Returns when the dialog has closed.
  virtual void showDialog(Dialog& dialog) = 0;

  virtual std::shared_ptr<Tasks> tasks() = 0;

  // Shows the window, fitted to the screen and centred, and handles its messages until it is closed.
  virtual void run() = 0;
};

Result<std::unique_ptr<Window>> createWindow(WindowEvents events);

// An error box for when there is no window to own it.
void showFatalError(std::string_view title, std::string_view text);

}  // namespace platform
