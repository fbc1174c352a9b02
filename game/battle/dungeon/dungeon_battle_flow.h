// A dungeon run: one fight of the hero against the timed groups of the dungeon's first wave. The fight
// grants nothing by itself: a win holds the battle, units frozen, for the dungeon's end popup to collect;
// a loss returns to the dungeon tab. While the mode runs the campaign's map and obstacles are hidden and the
// dungeon's own field is shown. Enemies drop no loot.
#pragma once

#include <string_view>

#include "game/battle/controller/battle_flow_base.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

namespace Games {

class DungeonSpawn;

class DungeonBattleFlow : public BattleFlowBase {
 public:
  engine::Ref<DungeonSpawn> spawn;
  // The campaign's field, hidden while the dungeon is fought and shown again when it ends.
  std::vector<engine::Ref<engine::Object>> campaignField;

  bool IsSpawnEnemyAll() const override;
  void Initialize(BattleController& controller) override;
  void Enter(int level, int wave) override;
  void Exit() override;
  void OnStartBattle(int level, int wave) override;
  void OnStartFight() override;
  void OnEndFight(LevelOutcome outcome) override;
  void OnCharacterDead(BaseCharacter& character) override;

 protected:
  // The top bar's title, with {0} the level and {1} the wave, both 1-based.
  virtual std::string_view TitleFormat() const = 0;

 private:
  void OnSpawnedAll();
  void ShowCampaignField(bool shown);
  // A loss ends the battle at the end of the frame, so the hit, beam or dispatch that killed the hero
  // finishes on units that are still in play.
  engine::Routine IEndAfterLose();

  engine::RoutineHandle _endAfterLose;
};

}  // namespace Games
