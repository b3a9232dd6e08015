// The whole kit, for the painters of the screens.
#pragma once

#include "ui/buttons.h"
#include "ui/cards.h"
#include "ui/detail.h"
#include "ui/draw.h"
#include "ui/dropdown.h"
#include "ui/fields.h"
#include "ui/icons.h"
#include "ui/modal.h"
#include "ui/page.h"
#include "ui/table.h"
