// A `Dialog` shown with the system's controls.
#pragma once

#include <windows.h>

#include "platform/dialog.h"

namespace platform {

// Returns when it has closed. Meanwhile the dialog takes the place of `owner`, to own what is opened from it.
void runDialog(Dialog& dialog, HWND& owner);

}  // namespace platform
