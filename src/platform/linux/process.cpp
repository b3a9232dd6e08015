/*
 * Answers questions about the running process from the C library and /proc, and ends it on
 * request. Starting a batch file returns an error at once.
 */
#include "platform/process.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace platform {

std::string environment(std::string_view name) {
  // The copy supplies the terminating null that getenv needs and a view may lack.
  const char* value = std::getenv(std::string(name).c_str());
  return value ? value : "";
}

unsigned long processId() {
  return static_cast<unsigned long>(getpid());
}

Result<std::string> executablePath() {
  char path[PATH_MAX];
  if (!realpath("/proc/self/exe", path)) return fail(std::generic_category().message(errno));
  return std::string(path);
}

Result<> startBatchFile(std::string_view, std::span<const Variable>) {
  return fail("esta operación solo está disponible en Windows");
}

void exitNow(int status) {
  // _Exit does not flush the C streams, so buffered output would be lost without this.
  std::fflush(nullptr);
  std::_Exit(status);
}

}  // namespace platform
