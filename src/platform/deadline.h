// The moment by which a network operation must be over, on a clock that nobody can set.
#pragma once

#include <algorithm>
#include <chrono>
#include <limits>
#include <string_view>

namespace platform {

// The words of every time-out, and of no other failure.
inline constexpr std::string_view timeoutMessage = "tiempo de espera agotado";

class Deadline {
public:
  explicit Deadline(std::chrono::milliseconds fromNow) : end_(Clock::now() + fromNow) {}

  // 0 only once it has passed.
  int millisecondsLeft() const {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(end_ - Clock::now()).count();
    return static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(left, 0, std::numeric_limits<int>::max()));
  }

  bool passed() const { return millisecondsLeft() == 0; }

private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point end_;
};

}  // namespace platform
