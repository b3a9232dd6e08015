// The small icon button at the end of a form's line.
#pragma once

#include "ui/buttons.h"

namespace billing {

void catBotonFilaRead(Lienzo& c, std::string_view id, Rect rect, std::string_view icon, Riesgo riesgo);

}  // namespace billing
