// Resizing a picture for paper.
#pragma once

#include "base/geometry.h"
#include "base/image.h"

namespace ticketlogo {

// The whole picture, laid over white and resampled with a Catmull-Rom kernel. Neither size may be empty.
Image scaleOverWhite(const Image& source, Size size);

}  // namespace ticketlogo
