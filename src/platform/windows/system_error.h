// The system's own words for its error codes.
#pragma once

#include <windows.h>

#include <string>

#include "base/result.h"

namespace platform {

// One line in the user's language, without a final full stop; "error N" for a code that has no text.
std::string systemMessage(DWORD code);

// The failure of the system call just made.
inline std::unexpected<std::string> lastError() {
  return fail(systemMessage(GetLastError()));
}

}  // namespace platform
