/*
 * Starts the Python server once and turns its report file into ports and URLs. The first call to
 * port() or url() starts it, waits for the file, and keeps the parsed report for later calls.
 */
#include "platform/peer.h"

#include <map>
#include <random>
#include <stdexcept>
#include <thread>

#include "base/numbers.h"
#include "base/text.h"
#include "platform/deadline.h"
#include "platform/files.h"
#include "platform/tcp.h"

namespace peer {
namespace {

using namespace std::chrono_literals;
using Report = std::map<std::string, std::string>;

std::string awaitFile(const std::string& path) {
  for (const platform::Deadline deadline(60s); !deadline.passed(); std::this_thread::sleep_for(10ms)) {
    if (const auto text = platform::readFile(path)) return *text;
  }
  throw std::runtime_error("peer.py did not start");
}

Report start() {
  // The random suffix keeps test programs running side by side from reading each other's report.
  const std::string path = PEER_FOLDER "/peer-" + itoa(std::random_device()());
  startPython(PEER_SCRIPT, path);
  const std::string text = awaitFile(path);
  platform::removeFile(path);

  Report report;
  for (const std::string_view line : split(trim(text), '\n')) {
    // Only the first blank splits, so a certificate path may itself contain blanks.
    const auto blank = line.find(' ');
    report.emplace(line.substr(0, blank), line.substr(blank + 1));
  }
  // Static, so the connection stays open after start() returns, until the program exits.
  static const auto lifeline = platform::TcpConnection::open("127.0.0.1", std::stoi(report.at("lifeline")), soon);
  trustCertificate(report.at("certificate"));
  return report;
}

}  // namespace

int port(const std::string& server) {
  static const Report report = start();
  return std::stoi(report.at(server));
}

std::string url(const std::string& server, const std::string& target) {
  return (server.ends_with("trusted") ? "https://localhost:" : "http://127.0.0.1:") + itoa(port(server)) + target;
}

}  // namespace peer
