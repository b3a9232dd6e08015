// Serves the sample shops until it is told to end, and shows the receipts that reach its printer.
#include <fmt/core.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "base/numbers.h"
#include "standin/standin.h"

namespace {

constexpr const char* usage =
    "usage: STANDIN_PASSWORD=... standin [--port N] [--printer-port N] [--tls CERTIFICATE_TO_WRITE] "
    "[--update VERSION PACKAGE]";

struct Arguments {
  standin::Options options;
  int printerPort = 0;
  std::string certificateFile;
  std::string updateVersion;
  std::string updateFile;
};

// Text that is not an integer becomes -1 and fails the same range test. Port 0 is allowed and asks
// for a free port.
int readPort(std::string_view text) {
  const std::int64_t port = readInteger(text).value_or(-1);
  if (port < 0 || port > 65535) throw std::invalid_argument(usage);
  return static_cast<int>(port);
}

// Expects the words after the program's name, ended by the null pointer that closes argv. An
// option given twice keeps its last value.
Arguments readArguments(char** words) {
  // Also catches an option at the end of the line without its value.
  const auto next = [&] {
    if (!*words) throw std::invalid_argument(usage);
    return std::string(*words++);
  };
  const char* password = std::getenv("STANDIN_PASSWORD");
  // An empty password counts as none.
  if (!password || !*password) throw std::invalid_argument(usage);

  Arguments arguments{.options = {.password = password}};
  while (*words) {
    const std::string option = next();
    if (option == "--port") {
      arguments.options.port = readPort(next());
    } else if (option == "--printer-port") {
      arguments.printerPort = readPort(next());
    } else if (option == "--tls") {
      arguments.options.tls = true;
      arguments.certificateFile = next();
    } else if (option == "--update") {
      arguments.updateVersion = next();
      arguments.updateFile = next();
    } else {
      throw std::invalid_argument(usage);
    }
  }
  return arguments;
}

std::string readFile(const std::string& path) {
  std::ostringstream bytes;
  // Inserting a stream buffer that yields no characters sets the fail bit, so an empty file is
  // refused just like one that cannot be opened.
  if (!(bytes << std::ifstream(path, std::ios::binary).rdbuf())) throw std::runtime_error("cannot read " + path);
  return std::move(bytes).str();
}

void announce(const standin::Service& service, const standin::ReceiptPrinter& printer) {
  fmt::print("{}\n", service.url());
  fmt::print("owner    {}\n", standin::ownerEmail);
  fmt::print("employee {}\n", standin::employeeEmail);
  fmt::print("admin    {}\n", standin::adminEmail);
  fmt::print("empty    {}\n", standin::emptyShopEmail);
  fmt::print("printer  127.0.0.1:{}\n", printer.port());
  // Output to a pipe is held in a buffer, and a program waiting for the address would not see it
  // without this.
  std::fflush(stdout);
}

// Prints jobs until 20 ms pass without one. A connection that sent nothing also gives an empty
// string and ends the round; the next round goes on after it.
void showReceipts(standin::ReceiptPrinter& printer) {
  for (std::string job; !(job = printer.takeJob(std::chrono::milliseconds(20))).empty();) {
    fmt::print("\n{}", standin::receiptText(job));
    std::fflush(stdout);
  }
}

void serve(const Arguments& arguments) {
  // Blocked before any thread starts, so that only the wait below receives them.
  sigset_t endings;
  sigemptyset(&endings);
  sigaddset(&endings, SIGTERM);
  sigaddset(&endings, SIGINT);
  pthread_sigmask(SIG_BLOCK, &endings, nullptr);

  standin::Service service(arguments.options);
  standin::ReceiptPrinter printer(arguments.printerPort);
  // The update and the certificate are in place before announce, so whoever reads the address can
  // use them straight away.
  if (!arguments.updateFile.empty()) service.offerUpdate(arguments.updateVersion, readFile(arguments.updateFile));
  if (arguments.options.tls && !(std::ofstream(arguments.certificateFile) << service.certificatePem())) {
    throw std::runtime_error("cannot write " + arguments.certificateFile);
  }
  announce(service, printer);

  const timespec pause{.tv_nsec = 100'000'000};
  for (bool ending = false; !ending;) {
    // Gives the signal's number, or -1 after 100 ms without one. The wait therefore sets the pace
    // at which receipts are looked for.
    ending = sigtimedwait(&endings, nullptr, &pause) > 0;
    // Runs once more after the signal, so jobs that have already arrived are still shown.
    showReceipts(printer);
  }
}

}  // namespace

int main(int, char** argv) {
  try {
    serve(readArguments(argv + 1));
  } catch (const std::exception& fault) {
    fmt::print(stderr, "{}\n", fault.what());
    return EXIT_FAILURE;
  }
}
