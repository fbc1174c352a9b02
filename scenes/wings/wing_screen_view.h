// The wing tab's view: the carousel of wings across the top, the chosen wing's details, costs and buttons
// under it.
#pragma once

#include "platform/scene/object.h"

namespace scenes::wings {

inline constexpr const char* kWingSlotTemplate = "WingSlot";

// Registers the carousel's slot template.
void RegisterWingTemplates();
// Fills a tab view with the wing screen.
void BuildWingCraftScreen(engine::Object& view);

}  // namespace scenes::wings
