// This process and its environment.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Empty when the variable is not set.
std::string environment(std::string_view name);

unsigned long processId();

// Ends the process at once: no destructor runs under a background task that is still working.
[[noreturn]] void exitNow(int status);

}  // namespace platform
