// What everything that can fail returns: a value, or a message in Spanish that can be shown as it is.
#pragma once

#include <expected>
#include <string>
#include <utility>

template <class T = void>
class [[nodiscard]] Result : public std::expected<T, std::string> {
public:
  using std::expected<T, std::string>::expected;
};

// The failing `Result` of any type: `return fail("no se pudo leer: " + cause);`
[[nodiscard]] inline std::unexpected<std::string> fail(std::string message) {
  return std::unexpected(std::move(message));
}
