// Every screen of the program, plugged into the frame.
#pragma once

#include "app/registry.h"

const Registro& todasLasPantallas();
