// A network receipt printer on loopback: each connection is one job.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

namespace standin {

class ReceiptPrinter {
public:
  explicit ReceiptPrinter(int port = 0);
  ~ReceiptPrinter();

  int port() const;

  // The bytes of the oldest job not yet taken; empty when none is complete in time.
  std::string takeJob(std::chrono::milliseconds patience = std::chrono::seconds(10));

private:
  struct State;
  std::unique_ptr<State> state_;
};

// A job as it would read on paper, with "[logo WxH]" for a picture.
std::string receiptText(std::string_view job);

}  // namespace standin
