// A TCP port on loopback that serves each connection on a thread of its own, and stops at once.
#pragma once

#include <functional>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace standin {

class Listener {
public:
  // `order` counts connections from 0. The socket is closed when the function returns.
  using Serve = std::function<void(int socket, int order)>;

  // Port 0 takes a free one. Throws when the port cannot be had.
  Listener(int port, Serve serve);
  ~Listener();

  int port() const { return port_; }

private:
  void acceptConnections();
  void serveAndClose(int connection, int order);

  Serve serve_;
  int socket_;
  int port_;
  std::mutex mutex_;
  std::set<int> open_;
  std::vector<std::jthread> workers_;
  std::thread acceptor_;
};

}  // namespace standin
