// The widget kit every screen is built from: palette, text style, placement helpers and widgets.
#pragma once

#include "scenes/kit/item_slot.h"
#include "scenes/kit/kit_button.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/placement.h"
#include "scenes/kit/popup.h"
#include "scenes/kit/progress_bar.h"
#include "scenes/kit/tabs.h"
#include "scenes/kit/text_style.h"
#include "scenes/kit/widgets.h"
