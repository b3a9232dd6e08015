/*
 * Launches the test server's script with the Python found on PATH, and names its certificate in
 * the variable OpenSSL reads.
 */
#include "platform/peer.h"

#include <spawn.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace peer {

void startPython(const std::string& script, const std::string& argument) {
  const char* const arguments[] = {"python3", script.c_str(), argument.c_str(), nullptr};
  // No process id is asked for, so nothing here waits for the child.
  if (posix_spawnp(nullptr, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) {
    throw std::runtime_error("cannot start python3");
  }
}

void trustCertificate(const std::string& path) {
  setenv("SSL_CERT_FILE", path.c_str(), 1);
}

}  // namespace peer
