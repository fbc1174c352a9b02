/*
 * Keeps a list of dropped orbs and one experience value for the current wave, and ties the payout
 * to the orbs' arrival. OnStartBattle stores the value, Spawn adds orbs to the list, and the level
 * signals decide the end. A loss goes to OnClean, which empties both; a win starts a routine that
 * takes orbs off the list frame by frame and pays once it is empty. OnStartBattle has to run
 * before the win for the right amount to be paid.
 */
#include "game/battle/campaign/campaign_loot_exp.h"

#include <algorithm>
#include <cmath>

#include "core/kx_pool.h"
#include "game/battle/campaign/so_campaign_data.h"
#include "game/battle/controller/battle_controller.h"
#include "game/battle/scene/battle_setup.h"
#include "game/battle/scene/loot_drop.h"
#include "game/battle/units/base_character.h"
#include "game/battle/units/unit_ref.h"
#include "game/data/forge/so_rarity_config_data.h"
#include "game/data/player/player_model.h"
#include "game/data/player/player_progress_data.h"
#include "game/data/signals/game_signal.h"
#include "platform/base/random.h"

namespace Games {

void CampaignLootExp::OnEnable() {
  GameSignal::Mode::OnLevelLost.Add(this, &CampaignLootExp::OnLevelLost);
  GameSignal::Mode::OnLevelWin.Add(this, &CampaignLootExp::OnLevelWin);
}

void CampaignLootExp::OnDisable() {
  GameSignal::Mode::OnLevelLost.Remove(this, &CampaignLootExp::OnLevelLost);
  GameSignal::Mode::OnLevelWin.Remove(this, &CampaignLootExp::OnLevelWin);
}

void CampaignLootExp::OnStartBattle(int level, int wave) {
  SOCampaignData* data = SOCampaignData::Instance();
  _expCompleteWave = data ? data->GetExpCompleteWaveFromTextTest(level, wave) : 0;
}

int CampaignLootExp::RollLootDropCount() const {
  const int level = Scripts::Model::PlayerModel::ProgressData().CurrentLevel;
  // Range leaves out its upper bound. Level 0 rolls 0 or 1 and gives 1 either way, level 3 gives 3
  // or 4, and from level 5 on the clamp gives 5.
  return std::clamp(engine::Random::Range(level, level + 2), MinLootCount, MaxLootCount);
}

void CampaignLootExp::Spawn(engine::Vec2 pos) {
  BattleSetup* setup = BattleSetup::Instance();
  if (!setup) return;
  // Orbs that a holder clean-up returned to their pool may come back as new ones; forget them first.
  std::erase_if(_lootDropList,
                [](const engine::Ref<LootDrop>& orb) { return !orb || !orb->Owner().ActiveInHierarchy(); });
  const int count = RollLootDropCount();
  for (int i = 0; i < count; ++i) {
    const engine::Vec2 spread = engine::Random::InsideUnitCircle() * dropSpreadRadius;
    const engine::Vec3 landing(pos.x + spread.x, pos.y + spread.y, 0);
    LootDrop* orb =
        Korvex::Core::KXPool::Spawn<LootDrop>(setup->LootExpPrefab, landing, 0, setup->LootExpHolder.Get());
    if (!orb) continue;
    const float delay = dropStaggerMax > 0 ? engine::Random::Range(0.f, dropStaggerMax) : 0;
    orb->PlayDrop(landing, delay);
    _lootDropList.push_back(orb);
  }
}

void CampaignLootExp::OnClean() {
  // Stopped before the list is emptied: a flight still running would take the empty list as every
  // orb collected and pay whatever wave experience is stored by then.
  StopRoutine(_moveLootExp);
  for (size_t i = _lootDropList.size(); i-- > 0;)
    if (LootDrop* orb = _lootDropList[i].Get()) Korvex::Core::KXPool::DeSpawn(orb);
  _lootDropList.clear();
  _expCompleteWave = 0;
}

void CampaignLootExp::OnLevelLost(int) { OnClean(); }

void CampaignLootExp::OnLevelWin(int) {
  // A second win signal restarts the flight, so that two routines do not share the list and both
  // pay.
  StopRoutine(_moveLootExp);
  _moveLootExp = StartRoutine(IMoveLootExp());
}

engine::Routine CampaignLootExp::IMoveLootExp() {
  const std::vector<BaseCharacter*>& players = BattleController::PlayerUnits();
  if (players.empty() || !players.front()) co_return;
  const UnitRef hero(players.front());
  for (const engine::Ref<LootDrop>& orb : _lootDropList)
    if (LootDrop* o = orb.Get()) o->ClearDropTween();
  engine::Vec2 target(hero->Position());
  while (true) {
    // Orbs returned to their pool by a holder clean-up no longer count.
    std::erase_if(_lootDropList,
                  [](const engine::Ref<LootDrop>& orb) { return !orb || !orb->Owner().ActiveInHierarchy(); });
    // Tested before the arrival check, so a wave with no orbs left pays at once; otherwise the
    // payout comes one frame after the last orb arrives.
    if (_lootDropList.empty()) {
      if (_expCompleteWave > 0)
        if (SORarityConfigData* forge = SORarityConfigData::Instance()) forge->AddLootExp(_expCompleteWave);
      co_return;
    }
    // The orbs fly to where the hero stands, or stood when its life ended.
    if (BaseCharacter* unit = hero.Get()) target = engine::Vec2(unit->Position());
    // Backwards, so that erasing an entry leaves the indices still to visit unchanged. The filter
    // above has just dropped empty references, hence no null check on the orb.
    for (size_t i = _lootDropList.size(); i-- > 0;) {
      LootDrop* orb = _lootDropList[i].Get();
      if (orb->NearedTarget(target)) {
        Korvex::Core::KXPool::DeSpawn(orb);
        _lootDropList.erase(_lootDropList.begin() + static_cast<std::ptrdiff_t>(i));
      }
    }
    co_await engine::NextFrame();
  }
}

}  // namespace Games
