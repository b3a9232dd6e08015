// Makes the stand-in answer with lists of a chosen length.
#pragma once

#include "support/driver.h"

enum class Rows { twenty, most };

// From now on every list that a route loads has 20 rows, or as many as its request's limit allows (200 without one).
void stretchLists(Driver& driver, Rows rows);
