// The SHA-256 digest of bytes that arrive piece by piece.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/result.h"

namespace platform {

class Sha256 {
public:
  virtual ~Sha256() = default;

  virtual void add(std::string_view bytes) = 0;

  // In lower-case hexadecimal. Nothing may be added afterwards.
  virtual Result<std::string> finish() = 0;
};

std::unique_ptr<Sha256> makeSha256();

}  // namespace platform
