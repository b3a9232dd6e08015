// QR symbols (ISO/IEC 18004): byte mode, error correction level M.
#pragma once

#include <string_view>

#include "base/image.h"
#include "base/result.h"

namespace qr {

inline constexpr int imageSide = 280;

// The smallest symbol that holds the bytes, centred on a white square of `imageSide`, at the most whole pixels per
// module that leave a quiet zone of 4 modules. Fails beyond 2331 bytes.
Result<Image> image(std::string_view text);

}  // namespace qr
