// A `Dialog` shown with Qt's widgets.
#pragma once

#include "platform/dialog.h"

class QWidget;

namespace platform {

// Returns when it has closed.
void runDialog(Dialog& dialog, QWidget* owner);

}  // namespace platform
