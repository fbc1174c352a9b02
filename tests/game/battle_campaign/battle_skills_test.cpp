/*
 * Checks skill cooldowns first on a lone skill and then through the controller that lays
 * registered skills out in a bar and auto-casts them. The lone skill is ticked by hand, while the
 * controller tests advance the engine world in small fixed frames, so time reaches a skill only by
 * way of the controller. Signal handlers count layout changes, auto-cast switches and casts, which
 * lets a test prove that nothing was sent as well as that something was. A fight has to be started
 * before skills are registered, since the start empties the controller.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/mono_singleton_session.h"
#include "core/time_manager.h"
#include "game/battle/controller/battle_controller.h"
#include "game/battle/skills/battle_skill_base.h"
#include "game/battle/skills/battle_skill_controller.h"
#include "game/data/signals/game_signal.h"
#include "platform/scene/world.h"
#include "tests/core/core_test_fixture.h"

namespace Games {
namespace {

// A skill that counts its casts and may refuse them.
class CountingSkill : public BattleSkillBase {
 public:
  // Only the Pet type gets pet priority; any other type is ranked as the player's.
  CountingSkill(BattleSkillType type, int slot, float cooldown = 2)
      : BattleSkillBase(type == BattleSkillType::Pet ? BattleSkillPriority::Pet : BattleSkillPriority::Player,
                        type, slot, cooldown) {}
  std::string Icon() const override { return "icon"; }
  bool CanCast() override { return able; }
  bool able = true;
  int casts = 0;

 protected:
  void OnCast() override { ++casts; }
};

TEST(BattleSkillCooldown, ANewSkillWaitsItsCooldownAndCastsOnlyWhenReady) {
  CountingSkill skill(BattleSkillType::Pet, 0, 2);
  EXPECT_FALSE(skill.IsReady());
  EXPECT_FLOAT_EQ(skill.CooldownNormalized(), 1);
  EXPECT_FALSE(skill.Cast());
  // Of the 2 s cooldown 0.5 s is left after this tick, which normalizes to 0.5 / 2 = 0.25. The
  // next tick of 0.75 s overshoots by 0.25 s and has to stop at 0.
  skill.Tick(1.5f);
  EXPECT_FLOAT_EQ(skill.CooldownNormalized(), 0.25f);
  skill.Tick(0.75f);
  EXPECT_TRUE(skill.IsReady());
  EXPECT_FLOAT_EQ(skill.CooldownRemaining(), 0) << "never negative";
  skill.Tick(5);
  // A refusal by CanCast must not use up the ready state: the same skill casts as soon as it is
  // able again, and only that cast restarts the 2 s.
  skill.able = false;
  EXPECT_FALSE(skill.Cast());
  skill.able = true;
  EXPECT_TRUE(skill.Cast());
  EXPECT_EQ(skill.casts, 1);
  EXPECT_FLOAT_EQ(skill.CooldownRemaining(), 2);
  skill.ResetCooldown(0);
  EXPECT_TRUE(skill.IsReady());
  // A negative argument stands for the skill's full cooldown, whereas 0 above makes it ready at
  // once.
  skill.ResetCooldown(-1);
  EXPECT_FLOAT_EQ(skill.CooldownRemaining(), 2);
  // A zero cooldown must normalize to 0 and not divide by its own length.
  EXPECT_FLOAT_EQ(CountingSkill(BattleSkillType::Pet, 0, 0).CooldownNormalized(), 0);
}

class BattleSkillBar : public Korvex::Core::tests::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    Korvex::Core::MonoSingletonSession::BeginSession();
    engine::Object::Create("BattleController").Add<BattleController>();
    controller = &engine::Object::Create("BattleSkillController").Add<BattleSkillController>();
    GameSignal::Game::BattleSkill::OnSlotLayoutChanged.Add([this] { ++layouts; });
    GameSignal::Game::BattleSkill::OnAutoSkillChanged.Add([this] { ++autoChanges; });
    GameSignal::Game::BattleSkill::OnSkillCast.Add([this](int index) { cast.push_back(index); });
  }
  void TearDown() override {
    // The signals outlive the fixture and their handlers capture this, so they are cleared here.
    // Doing it before the world is destroyed also keeps signals sent during destruction from
    // reaching the counters.
    GameSignal::Game::BattleSkill::OnSlotLayoutChanged.Clear();
    GameSignal::Game::BattleSkill::OnAutoSkillChanged.Clear();
    GameSignal::Game::BattleSkill::OnSkillCast.Clear();
    engine::World::DestroyAll();
    CoreTest::TearDown();
  }
  // The fixture owns the skill and the controller receives a bare pointer. The returned reference
  // stays valid when the vector grows, because only the unique_ptr moves and not the skill.
  CountingSkill& Add(BattleSkillType type, int slot, float cooldown = 2) {
    skills.push_back(std::make_unique<CountingSkill>(type, slot, cooldown));
    controller->RegisterSkill(skills.back().get());
    return *skills.back();
  }
  // Writes the bar as plain numbers: a filled slot gives its skill's slot index, an empty one
  // gives -type - 1. The extra -1 keeps an empty slot of type 0 apart from a skill in slot 0.
  std::vector<int> SlotIndexes() const {
    std::vector<int> shown;
    for (const BattleSkillSlotData& slot : controller->VisibleSlots())
      shown.push_back(slot.HasSkill() ? slot.Skill->SlotIndex() : -static_cast<int>(slot.SlotType) - 1);
    return shown;
  }
  // 1/64 is exact in binary, so the sum of steps has no rounding error. Frames(0.55f) runs 36
  // ticks, or 0.5625 s, as the last step may pass the requested time.
  static void Frames(float seconds) {
    for (float t = 0; t < seconds; t += 1 / 64.f) engine::World::Tick(1 / 64.f);
  }

  BattleSkillController* controller = nullptr;
  std::vector<std::unique_ptr<CountingSkill>> skills;
  int layouts = 0;
  int autoChanges = 0;
  std::vector<int> cast;
};

constexpr int kEmptyNone = -1;  // -(None 0) - 1
constexpr int kEmptyPet = -4;   // -(Pet 3) - 1

// The bar shows the three lowest pet slots; with no pet every slot is an empty pet slot, and once a pet is
// shown the rest are empty plain slots. The hero's skill has no slot.
TEST_F(BattleSkillBar, TheBarShowsTheLowestPetSlots) {
  EXPECT_TRUE(controller->VisibleSlots().empty());
  CountingSkill& hero = Add(BattleSkillType::Player, 0);
  EXPECT_EQ(SlotIndexes(), (std::vector<int>{kEmptyPet, kEmptyPet, kEmptyPet}));
  Add(BattleSkillType::Pet, 2);
  Add(BattleSkillType::Pet, 0);
  // Registered as 2 then 0 but shown as 0 then 2: the slot number decides the place, not the order
  // of registration.
  EXPECT_EQ(SlotIndexes(), (std::vector<int>{0, 2, kEmptyNone}));
  Add(BattleSkillType::Pet, 3);
  Add(BattleSkillType::Pet, 1);
  EXPECT_EQ(SlotIndexes(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(controller->GetVisibleSlot(3), nullptr);
  EXPECT_EQ(controller->GetVisibleSlot(-1), nullptr);
  const int before = layouts;
  controller->RegisterSkill(&hero);
  controller->RegisterSkill(nullptr);
  EXPECT_EQ(layouts, before) << "a second registration changes nothing";
  controller->ClearSkills();
  controller->ClearSkills();
  EXPECT_EQ(layouts, before + 1) << "clearing an empty controller dispatches nothing";
}

// Cooldowns tick in game seconds only while a fight runs; auto-cast then casts every ready skill,
// including those without a slot.
TEST_F(BattleSkillBar, SkillsTickAndAutoCastOnlyDuringAFight) {
  controller->SetAutoSkill(true);
  // Setting the value it already has must not announce a second change.
  controller->SetAutoSkill(true);
  EXPECT_EQ(autoChanges, 1);
  EXPECT_TRUE(BattleSkillDataSave::Create().IsAutoSkill);

  CountingSkill& pet = Add(BattleSkillType::Pet, 0, 2);
  Frames(3);
  EXPECT_FLOAT_EQ(pet.CooldownRemaining(), 2) << "no fight, no ticking";

  BattleController::SetStateBattleStatic(BattleState::StartFight);
  EXPECT_TRUE(controller->RegisteredSkills().empty()) << "a fight start clears the skills";
  // These are registered after the fight has started because the start dropped the earlier pet
  // from the controller; that object itself still lives in the fixture's vector.
  CountingSkill& first = Add(BattleSkillType::Pet, 0, 2);
  CountingSkill& fourth = Add(BattleSkillType::Pet, 5, 1);
  Korvex::Core::TimeManager::SetGameSpeed(2);
  // 36 ticks at speed 2 are 1.125 game seconds, past the 1 s cooldown but short of the 2 s one.
  // The 32 ticks below bring the total to 2.125.
  Frames(0.55f);
  EXPECT_EQ(fourth.casts, 1);
  EXPECT_EQ(first.casts, 0);
  Frames(0.5f);
  EXPECT_EQ(first.casts, 1) << "a 2 s cooldown at game speed 2 is over after 1 s";
  // The signal carries position 1, not the skill's slot number 5.
  EXPECT_EQ(cast.front(), 1);

  controller->SetAutoSkill(false);
  // About 4 game seconds pass, enough for the 2 s cooldown to run out again, so the unchanged
  // count is due to auto-cast being off.
  Frames(2);
  EXPECT_EQ(first.casts, 1);
  EXPECT_TRUE(first.IsReady());
}

}  // namespace
}  // namespace Games
