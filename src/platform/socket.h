// The seam between `TcpConnection` and the system's sockets. Each system's folder implements it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "platform/deadline.h"

namespace platform {

inline constexpr std::string_view refusedMessage = "conexión rechazada";

struct SocketAddress {
  int family = 0;
  std::string bytes;  // the system's own record
};

// None for an unknown name. Takes as long as the system likes.
std::vector<SocketAddress> lookUpHost(const std::string& host, const std::string& port);

class Socket {
public:
  Socket() = default;
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  ~Socket();

  // Only once.
  Result<> connect(const SocketAddress& address, Deadline deadline);

  // Waits for room and tells how many of the first bytes were taken, which may be none.
  Result<std::size_t> sendSome(std::string_view bytes, Deadline deadline);

private:
  std::intptr_t handle_ = -1;
};

}  // namespace platform
