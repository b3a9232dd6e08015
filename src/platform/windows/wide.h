// Between the program's UTF-8 and the system's UTF-16. What is invalid becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace platform {

std::wstring widen(std::string_view text);
std::string narrow(std::wstring_view text);

}  // namespace platform
