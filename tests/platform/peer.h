// The servers of peer.py, started on first use. They run on Linux, also when the tests run under Wine.
#pragma once

#include <chrono>
#include <string>

namespace peer {

int port(const std::string& server);
std::string url(const std::string& server, const std::string& target);

// Time-outs in the tests are well below this, and the peer stalls for much longer.
inline constexpr std::chrono::seconds soon{10};

// Each system's folder implements these two. Paths are Linux's.
void startPython(const std::string& script, const std::string& argument);
void trustCertificate(const std::string& path);

}  // namespace peer
