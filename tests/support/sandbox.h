// Keeps a test away from the user's own folders, environment and clock.
#pragma once

#include <string>
#include <string_view>

#include "base/dates.h"

// A Wednesday morning.
inline constexpr DateTime sampleMoment{{2025, 6, 18}, 11, 20};

// While it lives, the home, configuration and temporary folders are throw-away ones and the clock stands still.
class Sandbox {
public:
  explicit Sandbox(DateTime moment = sampleMoment);
  ~Sandbox();
  Sandbox(const Sandbox&) = delete;
  Sandbox& operator=(const Sandbox&) = delete;

  // A path inside the home folder, which is also where downloads go.
  std::string path(std::string_view name) const;

  // Writes a file there and answers its path.
  std::string write(std::string_view name, std::string_view bytes) const;

private:
  std::string home_;
};
