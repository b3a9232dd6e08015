// Paints the import in whichever phase it is.
#pragma once

#include "app/app.h"

namespace billing {

void paintV12Overlay(App& a, Lienzo& c);

}  // namespace billing
