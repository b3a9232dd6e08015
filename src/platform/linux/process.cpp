#include "platform/process.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace platform {

std::string environment(std::string_view name) {
  const char* value = std::getenv(std::string(name).c_str());
  return value ? value : "";
}

unsigned long processId() {
  return static_cast<unsigned long>(getpid());
}

void exitNow(int status) {
  std::fflush(nullptr);
  std::_Exit(status);
}

}  // namespace platform
