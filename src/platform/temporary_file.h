// A new file with a name of its own, written piece by piece, that goes away with its owner.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/result.h"

namespace platform {

namespace file_system {
class Writer;
}

class TemporaryFile {
public:
  // The "*" in `pattern` becomes a random part.
  static Result<TemporaryFile> create(std::string_view folder, std::string_view pattern);

  // The same, already written and closed.
  static Result<TemporaryFile> holding(std::string_view folder, std::string_view pattern, std::string_view bytes);

  TemporaryFile(TemporaryFile&& other) noexcept;
  ~TemporaryFile();

  const std::string& path() const { return path_; }

  // Neither may be called once the file is closed. `close` returns only once the bytes are on the disk.
  Result<> append(std::string_view bytes);
  Result<> close();

private:
  TemporaryFile(std::string path, std::unique_ptr<file_system::Writer> writer);

  std::string path_;
  std::unique_ptr<file_system::Writer> writer_;
};

}  // namespace platform
