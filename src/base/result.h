// What everything that can fail returns: a value, or a message in Spanish that can be shown as it is.
#pragma once

#include <expected>
#include <string>
#include <utility>

// A failure that must say more than its text carries it in an `Error` of its own.
template <class T = void, class Error = std::string>
class [[nodiscard]] Result : public std::expected<T, Error> {
public:
  using std::expected<T, Error>::expected;
};

// The failing `Result` of any type: `return fail("no se pudo leer: " + cause);`
[[nodiscard]] inline std::unexpected<std::string> fail(std::string message) {
  return std::unexpected(std::move(message));
}
