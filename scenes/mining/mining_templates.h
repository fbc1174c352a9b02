// The mine: the rendered shaft placed in "Main" (block field, digger, camera and its texture), the block
// and burst templates, and the mining and odds popups.
#pragma once

#include "platform/scene/object.h"

namespace scenes::mining {

inline constexpr const char* kBlockTemplate = "MiningBlock";
// Where the shaft lies in the world, far from the arena, so that neither camera sees the other's field.
inline constexpr float kWorldX = 100;

void RegisterMiningTemplates();
// Places the mining world at the scene's root; it stays enabled and shows its view only in a session.
engine::Object& BuildMiningWorld();

void BuildMiningPopup(engine::Object& root);
void BuildMiningRarityPopup(engine::Object& root);

}  // namespace scenes::mining
