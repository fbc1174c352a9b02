// The popups of the main screen's extras: the rewarded chest, the offline earnings, the masteries and the
// profile with its avatar chooser and nickname editor; and what opens two of them from the gameplay tab,
// the flying chest and the mastery button at the battle field's edge.
//
//   BuildFlyingChest(gameplayView, fieldBottom, fieldTop);
//   BuildMasteryButton(gameplayView, screen, fieldTop);
#pragma once

#include "platform/scene/object.h"

namespace Games {
class GamePlayScreen;
class RewardedChestUI;
}  // namespace Games

namespace scenes::popups {

inline constexpr const char* kAvatarCellTemplate = "AvatarItemUI";

// Each registered under its popup class's name.
void BuildRewardedChestPopup(engine::Object& root);
void BuildOfflineEarningPopup(engine::Object& root);
void BuildMasteryPopup(engine::Object& root);
void BuildProfilePopup(engine::Object& root);
void BuildAvatarSelectPopup(engine::Object& root);
void BuildNicknamePopup(engine::Object& root);
void BuildAvatarCell(engine::Object& root);

void RegisterPopupTemplates();

// The chest that flies across the battle field, between `fieldBottom` and `fieldTop` units from the
// screen's foot and top.
Games::RewardedChestUI& BuildFlyingChest(engine::Object& parent, float fieldBottom, float fieldTop);
// The mastery button on the field's left edge, wired to the gameplay tab's screen.
void BuildMasteryButton(engine::Object& parent, Games::GamePlayScreen& screen, float fieldTop);

}  // namespace scenes::popups
