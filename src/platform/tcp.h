// A TCP connection that is only written to, as a network printer needs. Failures give the cause alone.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string_view>

#include "base/result.h"

namespace platform {

class Socket;

// Closed when it goes out of scope.
class TcpConnection {
public:
  // An empty host is the local machine. The time-out includes looking the name up.
  static Result<TcpConnection> open(std::string_view host, std::int64_t port, std::chrono::milliseconds timeout);

  // Succeeds once the system has taken every byte.
  Result<> write(std::string_view bytes, std::chrono::milliseconds timeout);

  TcpConnection(TcpConnection&&) noexcept;
  ~TcpConnection();

private:
  explicit TcpConnection(std::unique_ptr<Socket> socket);

  std::unique_ptr<Socket> socket_;
};

}  // namespace platform
