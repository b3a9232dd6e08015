/*
 * Finds a control by scanning the rows in order; the first match wins, and an unknown id throws.
 */
#include "platform/dialog.h"

#include <stdexcept>

namespace platform {

Control& Dialog::operator[](std::string_view id) {
  for (auto& row : rows) {
    for (Control& control : row) {
      if (control.id == id) return control;
    }
  }
  throw std::out_of_range("the dialog has no control " + std::string(id));
}

}  // namespace platform
