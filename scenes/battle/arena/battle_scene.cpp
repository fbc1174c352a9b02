/*
 * Builds the battle's object tree under one root and wires its parts together by pointer. The
 * arena comes first, because the campaign flow, the dungeon modes and the controller look up its
 * children by name. The controller is made last, when the unit driver and the modes it refers to
 * exist. The hero comes from the template registry, so its template has to be registered before
 * this runs.
 */
#include "scenes/battle/arena/battle_scene.h"

#include "game/battle/campaign/campaign_battle_flow.h"
#include "game/battle/campaign/campaign_loot_exp.h"
#include "game/battle/campaign/campaign_spawn.h"
#include "game/battle/controller/battle_controller.h"
#include "game/battle/fsm/character_state_update_manager.h"
#include "game/battle/pets/pet_battle_flow.h"
#include "game/battle/scene/battle_setup.h"
#include "game/battle/scene/level_generator.h"
#include "game/battle/scene/loading_battle.h"
#include "game/battle/skills/battle_skill_controller.h"
#include "platform/scene/template.h"
#include "platform/scene/transform.h"
#include "scenes/battle/arena/arena_templates.h"
#include "scenes/battle/dungeon/dungeon_modes.h"
#include "scenes/battle/units/combat_fx_templates.h"
#include "scenes/battle/units/unit_templates.h"

namespace scenes::battle {

using engine::Object;

Games::BattleController& BuildCampaignBattle(Object* parent) {
  Object& battle = Object::Create("Battle", parent);
  Object& arena = BuildBattleArena(battle);
  // With no hero template registered, PlayerInfos keeps whatever it held and the build goes on.
  if (const engine::Template* hero = engine::Templates::Find(kHero))
    arena.Find("BattleSetup")->Get<Games::BattleSetup>()->PlayerInfos = {hero};

  // Enemies gather in the upper half of an 8.4 x 6 rectangle, on a 4 x 4 grid, above the hero.
  Object& campaign = Object::Create("CampaignBattleFlow", &battle);
  // Switched off before its children and components are added, so they are built under an inactive
  // parent.
  campaign.SetActive(false);
  Object& spawnObject = Object::Create("CampaignSpawn", &campaign);
  spawnObject.GetTransform().SetLocalPosition(engine::Vec2(0, -0.6f));
  auto& spawn = spawnObject.Add<Games::CampaignSpawn>();
  spawn.radiusSpawnEnemyMin = 1;
  // Centred on x = 0, a width of 8.4 leaves (10.8 - 8.4) / 2 = 1.2 units of field on either side.
  spawn.spawnRectSize = {8.4f, 6};
  spawn.gridDivisions = {4, 4};
  spawn.mapSpawnParentPoint = arena.Find("MapParent");
  auto& loot = campaign.Add<Games::CampaignLootExp>();
  loot.dropSpreadRadius = 0.5f;
  loot.dropStaggerMax = 0.08f;
  auto& flow = campaign.Add<Games::CampaignBattleFlow>();
  flow.spawn = &spawn;
  flow.campaignLootExp = &loot;
  flow.levelGenerator = arena.Find("LevelGenerator")->Get<Games::LevelGenerator>();

  Object& driver = Object::Create("CharacterStateUpdateManager", &battle);
  auto& updateManager = driver.Add<Games::CharacterStateUpdateManager>();
  // The driver starts disabled; the controller receives a pointer to it below.
  updateManager.SetEnabled(false);

  Object::Create("BattleSkillController", &battle).Add<Games::BattleSkillController>();
  Object::Create("PetBattleFlow", &battle).Add<Games::PetBattleFlow>();
  BuildDamageTextCtrl(battle);

  auto& controller = Object::Create("BattleController", &battle).Add<Games::BattleController>();
  controller.targetUpdateInterval = 0.2f;
  controller.characterStateUpdateManager = &updateManager;
  // The list ends up as campaign, dragon, zombie, since the dungeon modes are appended in the
  // order BuildDungeonModes returns them.
  controller.battleFlows = {&campaign};
  for (const engine::Ref<Object>& mode : BuildDungeonModes(battle, arena))
    controller.battleFlows.push_back(mode);
  controller.loadingBattle = arena.Find("LoadingBattle")->Get<Games::LoadingBattle>();
  return controller;
}

}  // namespace scenes::battle
