// What a canvas hands to the system for a text of one line.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Control characters become blanks. Far more characters than any window can show are dropped, since the system
// would lay them all out before cutting them.
std::string oneLine(std::string_view text);

}  // namespace platform
