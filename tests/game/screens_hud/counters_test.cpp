/*
 * Drives the top bar's currency counters through the wallet and the signal bus, ticking frames by
 * hand and reading back the drawn text, the effect count and the pending flags. A gain goes from
 * CurrencyCtrl to the counter view it has registered, which either draws the new balance at once
 * or sends out a coin spray that raises the text as coins land. The last test spawns such a spray
 * itself to check its steps without the wallet. Wallet, signals and time scale are shared static
 * state, so the order of calls inside a test matters.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/kx_pool.h"
#include "game/data/signals/game_signal.h"
#include "game/data/wallet/currency_ctrl.h"
#include "game/data/wallet/resources_ctrl.h"
#include "game/screens/fly_to/currency_move_spawner.h"
#include "game/screens/hud/currency_destination_point.h"
#include "game/screens/hud/player_currency_view.h"
#include "platform/scene/template.h"
#include "platform/scene/time.h"
#include "scenes/hud/top_bar_view.h"
#include "tests/game/screens_hud/hud_fixture.h"

namespace Games::tests {
namespace {

// The top bar in front of the overlays' layers; its gem counter is the one the wallet arms.
class HudCounters : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    // The bar has to be built before Overlays(), which puts its layers in front of whatever is
    // already on the screen. Both cached pointers reach into the screen's object tree and are good
    // until TearDown destroys it.
    top = &scenes::hud::BuildTopBar(*screen);
    Overlays();
    gems = top->GemView->Get<PlayerCurrencyView>();
  }
  std::string GemText() const { return gems->playerCurrencyTxt->Value(); }
  // Gains through the wallet as a reward does: the counter's fly-in from the middle of the screen.
  static void Reward(float amount) {
    // The start position and the two flags make this gain fly; the three-argument call used
    // elsewhere in these tests is drawn at once.
    CurrencyCtrl::AddCurrency(PlayerCurrencyType::Gem, amount, "", {0, -300, 0}, false, true);
  }

  TopBarUI* top = nullptr;
  PlayerCurrencyView* gems = nullptr;
};

TEST_F(HudCounters, AGainSpraysCoinsByValueUpToTheCap) {
  // The pairs cover both ends of the range: a gain of 0.5 still gives one coin, and 1000 stops at
  // 15.
  const std::pair<float, int> cases[] = {{12, 3}, {5, 1}, {1000, 15}, {0.5f, 1}};
  for (const auto& [delta, coins] : cases) EXPECT_EQ(gems->CoinCount(delta), coins) << delta;
}

TEST_F(HudCounters, AnArmedGainCountsTheCounterUpCoinByCoin) {
  // The seed is drawn without a flight, so the count-up starts from a known text.
  CurrencyCtrl::AddCurrency(PlayerCurrencyType::Gem, 100, "");
  EXPECT_EQ(GemText(), "<sprite index=0>100");

  std::vector<std::string> shown;
  Reward(12);
  // The text still reads 100 here although the wallet call has returned: it moves when coins land,
  // not when the gain is made.
  EXPECT_EQ(GemText(), "<sprite index=0>100");
  EXPECT_EQ(gems->ActiveEffectCount(), 1);
  // The cap of 240 frames is four seconds, so an effect that does not end fails the checks below
  // instead of hanging the test.
  for (int frame = 0; frame < 240 && gems->ActiveEffectCount() > 0; ++frame) {
    Frame();
    // Only changes of text are kept. A gain of 12 is sprayed as 3 coins worth 4 each, so the list
    // reads 100, 104, 108, 112; the 100 comes from frames before the first landing.
    if (shown.empty() || shown.back() != GemText()) shown.push_back(GemText());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"<sprite index=0>100", "<sprite index=0>104",
                                             "<sprite index=0>108", "<sprite index=0>112"}));
  EXPECT_EQ(gems->ActiveEffectCount(), 0);
}

TEST_F(HudCounters, TheLargestSprayFromTheFarCornerEndsWithinThreeSeconds) {
  // A gain of 1000 reaches the 15-coin cap, and the start lies just inside a corner of the 1080 x
  // 1920 canvas, whose half size is 540 by 960. Together they give the longest flight.
  CurrencyCtrl::AddCurrency(PlayerCurrencyType::Gem, 1000, "", {-520, -940, 0}, false, true);
  Frames(2.9f);
  EXPECT_EQ(gems->ActiveEffectCount(), 0);
  EXPECT_EQ(GemText(), "<sprite index=0>1.00K");
}

TEST_F(HudCounters, TwoSpraysInFlightEndOnTheStoredBalance) {
  Reward(50);
  // A tenth of a second is short enough that the first spray is still out when the second starts,
  // hence two active effects.
  Frames(0.1f);
  Reward(30);
  EXPECT_EQ(gems->ActiveEffectCount(), 2);
  Frames(3);
  EXPECT_EQ(gems->ActiveEffectCount(), 0);
  EXPECT_EQ(GemText(), "<sprite index=0>80");
  // The number is checked apart from the text, because the text is formatted for display and could
  // hide a wrong value.
  EXPECT_EQ(gems->CurrentValue(), 80.0f);
}

TEST_F(HudCounters, AnEffectArmedForTheOtherDirectionWaitsForItsChange) {
  CurrencyCtrl::AddCurrency(PlayerCurrencyType::Gem, 40, "");
  // Armed for a spend, the counter must not use that up on the gain that follows: 40 + 10 is drawn
  // at once and the flag stays set until the subtraction.
  gems->PrepareSubtractEffect();
  CurrencyCtrl::AddCurrency(PlayerCurrencyType::Gem, 10, "");
  EXPECT_EQ(GemText(), "<sprite index=0>50");
  EXPECT_TRUE(gems->PendingSubtractEffect());

  CurrencyCtrl::SubtractCurrency(PlayerCurrencyType::Gem, 5, "", true);
  EXPECT_FALSE(gems->PendingSubtractEffect());
  EXPECT_EQ(GemText(), "<sprite index=0>45");
  engine::Text* minus = nullptr;
  // The floating label is found by what it says, since the test has no field for it.
  for (engine::Text* text : top->GemView->GetAllInChildren<engine::Text>())
    if (text->Value() == "-5") minus = text;
  ASSERT_NE(minus, nullptr);
  EXPECT_EQ(minus->GetColor(), engine::Color(1, 0, 0, 1));
  Frames(3.2f);
  // The label is switched off at its end rather than destroyed, so the pointer found earlier can
  // still be read.
  EXPECT_FALSE(minus->Owner().ActiveInHierarchy());
}

TEST_F(HudCounters, TheWalletArmsTheCounterEnabledLast) {
  engine::Object& other = scenes::kit::Label(*screen, "otherGems", "", scenes::kit::Center()).Owner();
  // The object is kept inactive while its text and destination are wired, so it registers once, on
  // the SetActive(true) below, with its fields filled in.
  other.SetActive(false);
  auto& second = other.Add<PlayerCurrencyView>();
  second.playerCurrencyTxt = other.Get<engine::Text>();
  other.Add<CurrencyDestinationPoint>().SetCurrencyView(&second);
  other.SetActive(true);
  EXPECT_EQ(CurrencyCtrl::GetCurrencyView(PlayerCurrencyType::Gem), &second);
  // The second counter has no coin templates: its gain is drawn at once.
  Reward(20);
  EXPECT_EQ(second.playerCurrencyTxt->Value(), "<sprite index=0>20");
  EXPECT_FALSE(gems->PendingAddEffect());
  // Being passed over for the effect does not leave the first counter behind: it follows the
  // balance too.
  EXPECT_EQ(GemText(), "<sprite index=0>20");

  // Disabling a counter hands the role back to the one enabled before it, and with none left the
  // lookup gives null.
  other.SetActive(false);
  EXPECT_EQ(CurrencyCtrl::GetCurrencyView(PlayerCurrencyType::Gem), gems);
  top->GemView->SetActive(false);
  EXPECT_EQ(CurrencyCtrl::GetCurrencyView(PlayerCurrencyType::Gem), nullptr);
}

TEST_F(HudCounters, TheTopBarShowsPowerTitleAndTheCounterOfTheTab) {
  EXPECT_EQ(top->powerText->Value(), "500");
  GameSignal::Game::Power::OnPowerChanged.Dispatch(12'500, 100, true);
  EXPECT_EQ(top->powerText->Value(), "12.50K");
  GameSignal::UI::OnChanegTopBarView.Dispatch("Dungeon");
  EXPECT_EQ(top->titleText->Value(), "Dungeon");

  // The bones are added while the gem counter is the one on show; the bone counter must still have
  // the balance when its screen opens.
  ResourcesCtrl::AddResources(PlayerResourcesType::Bone, 1500);
  GameSignal::UI::OnChangeScreenView.Dispatch(ScreenType::CompanionScreen);
  EXPECT_TRUE(top->BoneView->ActiveSelf());
  EXPECT_FALSE(top->GemView->ActiveSelf());
  EXPECT_EQ(top->BoneView->GetInChildren<engine::Text>()->Value(), "<sprite index=0>1.50K");
  GameSignal::UI::OnChangeScreenView.Dispatch(ScreenType::ShopScreen);
  EXPECT_FALSE(top->BoneView->ActiveSelf());
  EXPECT_TRUE(top->GemView->ActiveSelf());
}

// A coin spray hands over floor(delta / coins) steps, the last coin the final value, on unscaled time.
TEST_F(HudCounters, ASprayCountsInWholeStepsWhateverTheTimeScale) {
  engine::Object& target = scenes::kit::Label(*screen, "target", "", scenes::kit::TopRight()).Owner();
  auto* spray = Korvex::Core::KXPool::Spawn<CurrencyMoveSpawner>(
      engine::Templates::Find(scenes::hud::kCurrencySpawnerTemplate), screen, false);
  ASSERT_NE(spray, nullptr);
  std::vector<float> values;
  bool done = false;
  // With 3 coins for a gain of 13 from 100, the step is floor(13 / 3) = 4. The coins report 104
  // and 108, and the last gives the final 113, so the remainder of 1 is not lost.
  spray->Init({0, 0, 0}, 3, 100, 13, 113, screen->Rect(), [&] { done = true; });
  EXPECT_EQ(spray->StepValue(), 4.0f);
  // At scale zero a spray on scaled time would stand still and report nothing.
  engine::Time::SetTimeScale(0);
  spray->SpawnCurrencyEffect(
      engine::Templates::Find(scenes::hud::kGemCoinTemplate), target.GetTransform(),
      [&](float v) { values.push_back(v); }, false);
  Frames(3);
  // The scale is global, so it is put back before the checks and does not carry over into later
  // tests.
  engine::Time::SetTimeScale(1);
  EXPECT_EQ(values, (std::vector<float>{104, 108, 113}));
  EXPECT_TRUE(done);
}

}  // namespace
}  // namespace Games::tests
