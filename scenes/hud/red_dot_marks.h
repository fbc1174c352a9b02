// Puts the game's red dots and feature locks on buttons: a kit red dot on the button's corner, shown while
// one of its checks holds, and a kit lock over the button until its rule unlocks it.
//
//   AddRedDot(dungeonTab, {HandleNotifyType::CanPlayFreeDungeonDragon,
//   HandleNotifyType::CanPlayFreeDungeonZombie}); AddFeatureLock(dungeonTab, {FeatureUnlockByType::ByChapter,
//   3}); AddPetFeatureLock(petTab, {FeatureUnlockByType::ByDungeonZombie, 0});
#pragma once

#include <vector>

#include "game/screens/notify/notify_ui_handler.h"
#include "game/screens/red_dot/feature_unlock_item.h"
#include "game/screens/red_dot/pet_feature_unlock_item.h"
#include "platform/canvas/button.h"
#include "platform/scene/object.h"

namespace scenes::hud {

Games::NotifyUIHandler& AddRedDot(engine::Object& button, std::vector<Games::HandleNotifyType> handles);
// The dot and its check under one object over the button, returned, that a lock or a locked look hides
// as a whole: while it is hidden no dot shows, and once it is shown again the dot checks at once.
engine::Object& AddHideableRedDot(engine::Object& button, std::vector<Games::HandleNotifyType> handles,
                                  Games::NotifyUIHandler** handler = nullptr);
// The lock takes the button's taps for its toast while locked; `feature` (optional) is hidden until then.
Games::FeatureUnlockItem& AddFeatureLock(engine::Object& button, Games::FeatureUnlockInfo rule,
                                         engine::Object* feature = nullptr);
Games::PetFeatureUnlockItem& AddPetFeatureLock(engine::Object& button, Games::FeatureUnlockInfo rule,
                                               engine::Object* feature = nullptr);

}  // namespace scenes::hud
