/*
 * Collects what each connection sends as a print job and turns the printer's bytes into readable
 * text. Listener threads run receive, which files the job under its connection number and wakes
 * takeJob. The caller's thread takes jobs in that numbering, with one mutex guarding the map
 * between them.
 */
#include "standin/receipt_printer.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <map>

#include "standin/listener.h"

namespace standin {
namespace {

// The job ends when the client closes its side; a read error ends it too, with the bytes so far
// kept.
std::string readToEnd(int socket) {
  std::string bytes;
  char buffer[4096];
  for (ssize_t count = 0; (count = read(socket, buffer, sizeof buffer)) > 0;) bytes.append(buffer, count);
  return bytes;
}

// Both positions must exist, which the caller checks. Bytes 44 and 1 give 44 + 256 = 300.
std::size_t littleEndianAt(std::string_view bytes, std::size_t position) {
  return static_cast<unsigned char>(bytes[position]) + 256 * static_cast<unsigned char>(bytes[position + 1]);
}

}  // namespace

struct ReceiptPrinter::State {
  explicit State(int port) : listener(port, std::bind_front(&State::receive, this)) {}

  void receive(int socket, int order) {
    std::string job = readToEnd(socket);
    const std::lock_guard lock(mutex);
    jobs[order] = std::move(job);
    arrived.notify_all();
  }

  std::mutex mutex;
  std::condition_variable arrived;
  std::map<int, std::string> jobs;  // by order of connection, which need not be the order in which they end
  int taken = 0;
  // Declared last, so it starts after the members its threads use and stops before they are
  // destroyed.
  Listener listener;
};

ReceiptPrinter::ReceiptPrinter(int port) : state_(std::make_unique<State>(port)) {}

ReceiptPrinter::~ReceiptPrinter() = default;

int ReceiptPrinter::port() const {
  return state_->listener.port();
}

// Waits for one particular number, so a later job that finishes first is held back. After a
// timeout, taken is unchanged and the same job is awaited next time.
std::string ReceiptPrinter::takeJob(std::chrono::milliseconds patience) {
  std::unique_lock lock(state_->mutex);
  if (!state_->arrived.wait_for(lock, patience, [&] { return state_->jobs.contains(state_->taken); })) return {};
  return std::move(state_->jobs.extract(state_->taken++).mapped());
}

std::string receiptText(std::string_view job) {
  constexpr std::string_view initialise = "\x1B@";
  constexpr std::string_view raster = "\x1Dv0";
  constexpr std::string_view cutPaper = "\x1DVB";
  constexpr std::size_t rasterHeader = 8;

  std::string text;
  while (!job.empty()) {
    // Bytes that match no case below are skipped singly; control characters other than the line
    // break leave no text.
    std::size_t used = 1;
    if (job.starts_with(initialise)) {
      used = initialise.size();
    } else if (job.starts_with(cutPaper)) {
      // One parameter byte follows the command.
      used = cutPaper.size() + 1;
    } else if (job.starts_with(raster) && job.size() >= rasterHeader) {
      const std::size_t rowBytes = littleEndianAt(job, 4);
      const std::size_t rows = littleEndianAt(job, 6);
      text += fmt::format("[logo {}x{}]", rowBytes * 8, rows);
      // Skips the picture's data with its header: 20 bytes by 160 rows shows as 160x160 and uses 8
      // + 3200 bytes.
      used = rasterHeader + rowBytes * rows;
    } else if (job[0] == '\n' || static_cast<unsigned char>(job[0]) >= ' ') {
      text += job[0];
    }
    // The limit matters when a job stops in the middle of a picture or command.
    job.remove_prefix(std::min(used, job.size()));
  }
  return text;
}

}  // namespace standin
