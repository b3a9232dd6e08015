/*
 * Asks Windows for the text of an error code and tidies it into one UTF-8 line.
 */
#include "platform/windows/system_error.h"

#include <iterator>

#include "base/numbers.h"
#include "base/text.h"
#include "platform/windows/wide.h"

namespace platform {

std::string systemMessage(DWORD code) {
  constexpr DWORD flags = FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK;
  wchar_t buffer[512];
  const DWORD length = FormatMessageW(flags, nullptr, code, 0, buffer, std::size(buffer), nullptr);
  std::string message = trimmed(narrow({buffer, length}));
  if (message.ends_with('.')) message.pop_back();
  // FormatMessageW returns 0 when it has no text, which leaves the message empty here.
  return message.empty() ? "error " + itoa(code) : message;
}

}  // namespace platform
