// A modal dialog of native controls, as plain data. Its owner lists the controls and says what each does; the
// system's view only shows them. When the user changes a control the view stores the new value here, runs the
// control's action, and then shows whatever the action changed. No button answers to Enter or Escape from elsewhere.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "base/image.h"

namespace platform {

struct Control {
  enum class Kind {
    label,
    edit,    // one line of text; takes the free width of its row
    choice,  // a combo box
    checkBox,
    button,
    picture,  // shown shrunk to fit, never enlarged; takes the dialog's free height
    spacer,   // takes the free width of its row
  };

  Kind kind = Kind::label;
  std::string id;
  std::string text;  // the caption, or what an edit holds
  std::string placeholder;
  std::vector<std::string> items;
  int selected = 0;
  bool checked = false;
  Image image;
  Size minimum;
  std::function<void()> action;  // after a press, or after the user changed the value
};

struct Dialog {
  std::string title;
  Size minimum;
  std::vector<std::vector<Control>> rows;  // top to bottom, each left to right; fixed while the dialog shows
  bool closed = false;                     // an action sets it to end the dialog

  // The control with that id, which must exist.
  Control& operator[](std::string_view id);
};

}  // namespace platform
