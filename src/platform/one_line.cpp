/*
 * Cuts the text first and cleans it afterwards, so a huge text costs no more than a long one.
 */
#include "platform/one_line.h"

#include <algorithm>

#include "base/text.h"
#include "base/utf8.h"

namespace platform {

std::string oneLine(std::string_view text) {
  constexpr std::size_t longest = 1000;
  // Each CR LF pair is replaced before single control bytes, so it leaves one blank and not two.
  std::string line = replaceAll(utf8::left(text, longest), "\r\n", " ");
  // The byte is taken as unsigned, or the bytes of accented letters could count as negative and be
  // blanked.
  std::ranges::replace_if(line, [](unsigned char byte) { return byte < ' ' || byte == 0x7F; }, ' ');
  return line;
}

}  // namespace platform
