// The templates of the flying pieces: the gem coin and its spray, the red minus text of a gem loss, the
// reward icon flight and one flying icon per reward kind.
#pragma once

#include <string_view>

#include "game/screens/fly_to/spawn_item_type.h"

namespace scenes::hud {

inline constexpr const char* kGemCoinTemplate = "GemCoin";
inline constexpr const char* kCurrencySpawnerTemplate = "GemCoinSpray";
inline constexpr const char* kMinusTextTemplate = "GemMinusText";
inline constexpr const char* kItemSpawnerTemplate = "RewardIconFlight";

// The template id of the icon that flies for a reward kind ("FlyIcon_brick").
std::string_view FlyIconTemplate(Games::SpawnItemType type);
// The sprite a reward kind flies.
std::string_view FlyIconSprite(Games::SpawnItemType type);

void RegisterFlyToTemplates();

}  // namespace scenes::hud
