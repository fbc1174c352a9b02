// The popup after a won dungeon fight. It has no close: the only way out is collect, which spends the key,
// advances the dungeon by one wave, ends the held battle, pays the reward of the wave just won and returns
// to the dungeon tab with the popup of the same dungeon. The dungeon it shows and pays is the battle's
// current one.
#pragma once

#include <functional>

#include "game/battle/battle_type.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text/text.h"
#include "ui/ui_popup.h"

namespace Games {

class DungeonEndPopup : public Korvex::Core::UI::UIPopup<DungeonEndPopup> {
 public:
  engine::Ref<engine::Button> enterButton;
  engine::Ref<engine::Text> rewardText;

  // `actionComplete` runs once, on collect. The type argument is not read: the battle's is.
  void Init(BattleType battleType, std::function<void()> actionComplete);
  // The battle controller's current type.
  static BattleType CurrentBattleType();
  void OnClickEnterButton();

 protected:
  void Start() override;

 private:
  std::function<void()> _actionComplete;
};

}  // namespace Games
