// The shipped tables and arena with the real battle controller and its modes, fought by units that stand
// still: the test decides who dies, so the modes' own sequences are what runs.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/battle/controller/battle_controller.h"
#include "game/battle/units/enemy_character.h"
#include "game/battle/units/player_character.h"
#include "game/data/player/player_model.h"
#include "platform/navigation/follower_agent.h"
#include "platform/scene/template.h"
#include "platform/scene/world.h"
#include "scenes/battle/arena/arena_templates.h"
#include "scenes/battle/arena/battle_scene.h"
#include "scenes/battle/units/unit_templates.h"
#include "sdk/firebase_utils.h"
#include "tests/game/data/table_fixture.h"

namespace Games::tests {

inline constexpr float kStep = 1 / 60.f;

template <typename Unit>
void BuildStillUnit(engine::Object& root, TeamId team) {
  auto& agent = root.Add<engine::FollowerAgent>();
  agent.SetMaxSpeed(4);
  auto& unit = root.Add<Unit>();
  unit.followerEntity = &agent;
  unit.teamId = team;
}

class BattleFlowTest : public ShippedContentTest {
 protected:
  // Builds the battle with the hero and the enemies of these template ids as still units.
  void OpenBattle(std::initializer_list<const std::vector<std::string>*> enemyIds) {
    engine::Object::Create("Firebase").Add<Korvex::SDK::FirebaseUtils>();
    scenes::battle::RegisterArenaTemplates();
    engine::Templates::Register(std::string(scenes::battle::kHero), [](engine::Object& root) {
      BuildStillUnit<PlayerCharacter>(root, TeamId::Player);
    });
    for (const std::vector<std::string>* ids : enemyIds)
      for (const std::string& id : *ids)
        engine::Templates::Register(
            id, [](engine::Object& root) { BuildStillUnit<EnemyCharacter>(root, TeamId::Enemy); });
    controller = &scenes::battle::BuildCampaignBattle();
  }
  void TearDown() override {
    engine::World::DestroyAll();
    ShippedContentTest::TearDown();
  }

  static void Frames(float seconds) {
    for (float t = 0; t < seconds; t += kStep) engine::World::Tick(kStep);
  }
  static void KillAllEnemies() {
    const std::vector<BaseCharacter*> enemies = BattleController::EnemyUnits();
    for (BaseCharacter* enemy : enemies) enemy->TakenDamage(1e9f, nullptr);
  }

  BattleController* controller = nullptr;
};

}  // namespace Games::tests
