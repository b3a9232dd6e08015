/*
 * Points the process's environment at a fresh folder and fixes the clock, then removes the folder
 * again.
 */
#include "support/sandbox.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "platform/clock.h"
#include "platform/files.h"

Sandbox::Sandbox(DateTime moment) : home_("/tmp/corvandex-test-XXXXXX") {
  // mkdtemp writes the final name into `home_` itself, so path() is right only from here on.
  if (mkdtemp(home_.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
  std::filesystem::create_directory(path("tmp"));
  setenv("HOME", home_.c_str(), 1);
  setenv("XDG_CONFIG_HOME", path("config").c_str(), 1);
  setenv("TMPDIR", path("tmp").c_str(), 1);
  // An earlier driver in the same process may have set this.
  unsetenv("CRVX_AUTOLOGIN");
  platform::fixClock(moment);
}

Sandbox::~Sandbox() {
  platform::fixClock(std::nullopt);
  unsetenv("TMPDIR");
  // With an error code, a failed removal cannot throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(home_, ignored);
}

std::string Sandbox::path(std::string_view name) const {
  return platform::joinPath(home_, name);
}

std::string Sandbox::write(std::string_view name, std::string_view bytes) const {
  platform::writeFile(path(name), bytes, platform::Readers::owner).value();
  return path(name);
}
