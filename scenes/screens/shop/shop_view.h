// The shop tab's screen: one list, scrolled by drag and wheel, of the exp boosters, the permanent booster,
// the mining tool packs, the gem packs with the day's ad bar, and the daily deals.
#pragma once

#include "platform/scene/object.h"

namespace scenes::screens {

// Fills the shop tab's view.
void BuildShopScreen(engine::Object& view);

}  // namespace scenes::screens
