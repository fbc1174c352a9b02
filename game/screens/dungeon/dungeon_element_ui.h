// One dungeon's card on the dungeon tab: its title and keys, and a locked look while the forge level is
// below the dungeon's unlock level. A tap on a locked card says what unlocks it; on an open card it sends
// "choose_move_dungeon" and runs the card's action.
#pragma once

#include <functional>

#include "game/battle/battle_type.h"
#include "game/data/dungeon/so_dungeon_data.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text/text.h"
#include "platform/scene/component.h"
#include "ui/custom_select_views.h"

namespace Games {

class DungeonElementUI : public engine::Component {
 public:
  engine::Ref<engine::Button> MyButton;
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> keyCountText;
  // Selected while the card is locked.
  engine::Ref<Korvex::Core::UI::CustomSelectViews> lockCustomSelectViews;

  // Shows the dungeon of `type` as it stands now; reading the keys applies a due refill.
  void SetUp(BattleType type, std::function<void()> onClickMyButton);
  void OnClickMyButton();
  BattleType Type() const { return _battleType; }
  bool IsLocked() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  SODungeonData::DungeonModeSettings _dungeonMode;
  std::function<void()> _onClickMyButton;
  BattleType _battleType = BattleType::DungeonDragon;
};

}  // namespace Games
