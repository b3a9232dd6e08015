// This process and its environment.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/result.h"

namespace platform {

// Empty when the variable is not set.
std::string environment(std::string_view name);

unsigned long processId();

// The running program's file, with links resolved where that is possible.
Result<std::string> executablePath();

struct Variable {
  std::string name;
  std::string value;
};

// Starts a Windows batch file with no window and does not wait for it; it outlives this process. It runs in its own
// folder, and its name must be plain: letters, digits and "-._". On Linux it fails.
Result<> startBatchFile(std::string_view path, std::span<const Variable> variables);

// Ends the process at once: no destructor runs under a background task that is still working.
[[noreturn]] void exitNow(int status);

}  // namespace platform
