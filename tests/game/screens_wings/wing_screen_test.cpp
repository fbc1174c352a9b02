/*
 * Drives the wing crafting screen through button presses, taps and drags, and checks the carousel,
 * the detail area and the controllers behind them. The fixture creates the controllers first,
 * builds the screen from a template, shows it, and then listens in on the carousel's selection
 * callback. A selection travels from the carousel through that callback to the screen, which
 * updates the wing controller and the detail area. Carousel motion takes many frames, so tests let
 * it settle before they read the final state.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/equipment/equiment_controller.h"
#include "game/data/inventory/inventory_controller.h"
#include "game/data/signals/game_signal.h"
#include "game/data/wings/so_wing_game_data.h"
#include "game/data/wings/wing_controller.h"
#include "game/mining/mining_controller.h"
#include "game/screens/wings/wing_craft_screen.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/event_system.h"
#include "platform/scene/template.h"
#include "scenes/wings/wing_screen_view.h"
#include "tests/game/screens_hud/hud_fixture.h"

namespace Games::tests {
namespace {

// Holds one shown screen for each test, with shortcuts to its carousel and detail area and a
// record of the selections the carousel reports.
class WingScreen : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    // The controllers come before the screen, because the screen's views and the helpers below
    // reach them through Instance.
    engine::Object& controllers = engine::Object::Create("Controllers");
    engine::Object::Create("InventoryController", &controllers).Add<InventoryController>();
    engine::Object::Create("EquimentController", &controllers).Add<EquimentController>();
    engine::Object::Create("WingController", &controllers).Add<WingController>();
    engine::Object::Create("MiningController", &controllers).Add<MiningController>();
    scenes::wings::RegisterWingTemplates();
    // The template stretches its root over the parent, so the screen is laid out at the full size
    // of the HUD area it is put in.
    engine::Templates::RegisterUI("WingScreenUnderTest", [](engine::Object& root) {
      root.Rect()->Stretch();
      scenes::wings::BuildWingCraftScreen(root);
    });
    screenView = &engine::Instantiate(*engine::Templates::Find("WingScreenUnderTest"), screen);
    wingScreen = screenView->Get<WingCraftScreen>();
    Overlays();
    wingScreen->ShowView();
    carousel = wingScreen->wingInfiniteLoopingUI.Get();
    detail = wingScreen->wingDetailAreaUI.Get();
    // The callback records each reported tier and still passes it on to the screen. Without that
    // second call the wing controller and the detail area would not follow the carousel in these
    // tests.
    carousel->Init([this](int tier) {
      told.push_back(tier);
      wingScreen->OnCarouselSelectionChanged(tier);
    });
  }

  static WingController& Wings() { return *WingController::Instance(); }
  static int WingCount() { return static_cast<int>(Wings().GetWingCatalog().size()); }
  // Adds to what is already held and does not set it. The signal has to follow the change, as it
  // is what tells the views to redraw.
  static void Collect(MiningResourceType type, int amount) {
    MiningController::Instance()->MiningDataSave().AddCollectedResource(type, amount);
    GameSignal::Game::Mining::OnMiningDataChanged.Dispatch();
  }
  // Lists the catalog index each slot shows, in slot order; index 2 of the result is the middle
  // slot.
  std::vector<int> Dealt() const {
    std::vector<int> out;
    for (const auto& slot : carousel->SlotItems()) out.push_back(slot->CatalogIndex());
    return out;
  }
  // Plays a drag of dx canvas units with one pointer event per frame: a press, evenly spaced moves
  // and a release. With dx = 90 and 30 frames each move adds 3 units. The call therefore runs
  // frames + 2 frames.
  static void Drag(const engine::Object& o, float dx, int frames) {
    engine::Canvas* canvas = engine::Canvas::All().front();
    // The start point is taken once, before the press, because the content moves under the pointer
    // during the drag.
    const engine::Vec2 from = engine::EventSystem::CenterOf(o);
    auto send = [&](engine::PointerKind kind, engine::Vec2 at) {
      engine::InputFrame frame;
      // Positions are worked out in canvas units, while the queued event carries screen units.
      frame.pointer.push_back({kind, canvas->CanvasToScreen(at), 0, 0});
      engine::EventSystem::Queue(frame);
      Frame();
    };
    send(engine::PointerKind::Down, from);
    for (int i = 1; i <= frames; ++i)
      send(engine::PointerKind::Move, from + engine::Vec2{dx * static_cast<float>(i) / frames, 0});
    // The release is at the point of the last move, so it adds no distance of its own.
    send(engine::PointerKind::Up, from + engine::Vec2{dx, 0});
  }
  // Runs frames until the carousel rests.
  void Settle() {
    // The limit of 600 frames makes a carousel that never rests fail a later check and not hang
    // the test.
    for (int i = 0; i < 600 && (carousel->IsStepAnimating() || carousel->IsDragSnapping()); ++i) Frame();
    // A few more frames give a follow-up motion the chance to start, and the second loop waits for
    // that one too.
    Frames(3);
    for (int i = 0; i < 600 && (carousel->IsStepAnimating() || carousel->IsDragSnapping()); ++i) Frame();
  }
  // A missing button counts as not shown. The whole parent chain is looked at, so a button in a
  // hidden section is not shown either.
  bool Shown(const engine::Button* button) const { return button && button->Owner().ActiveInHierarchy(); }

  // These point into the objects of the built screen and do not own them.
  engine::Object* screenView = nullptr;
  WingCraftScreen* wingScreen = nullptr;
  WingInfiniteLoopingUI* carousel = nullptr;
  WingDetailAreaUI* detail = nullptr;
  std::vector<int> told;
};

TEST_F(WingScreen, CarouselDealsAroundTheSelectedWingAndStepsOneSlotAtATime) {
  const int n = WingCount();
  // With fewer than five wings the five slots could not all show different ones, and the expected
  // rows below would not hold.
  ASSERT_GE(n, 5);
  // Indexes wrap round at both ends: with 10 wings the row reads 8, 9, 0, 1, 2, with the selected
  // wing 0 in the middle.
  EXPECT_EQ(Dealt(), (std::vector<int>{n - 2, n - 1, 0, 1, 2}));

  wingScreen->OnClickWingRightButton();
  EXPECT_TRUE(carousel->IsStepAnimating());
  Settle();
  // A step moves the deal on by one and brings the content back to its resting place, so the
  // middle slot is again the selected one.
  EXPECT_EQ(Dealt(), (std::vector<int>{n - 1, 0, 1, 2, 3}));
  EXPECT_EQ(Wings().SelectedTierIndex(), 1);
  EXPECT_EQ(told, std::vector<int>{1});
  EXPECT_EQ(detail->wingNameText->Value(), Wings().GetWingAtTier(1)->GetNameEquipText());
  // The row is back with the chosen wing in the middle, at the largest scale.
  EXPECT_FLOAT_EQ(carousel->content->Rect()->AnchoredPosition().x,
                  carousel->ContentXCentering(WingInfiniteLoopingUI::CenterSlotIndex));
  EXPECT_FLOAT_EQ(carousel->SlotItems()[2]->GetTransform().LocalScale().x, carousel->centerScale);
  EXPECT_FLOAT_EQ(carousel->SlotItems()[1]->GetTransform().LocalScale().x, carousel->sideScale);

  // Back twice wraps round to the last wing.
  wingScreen->OnClickWingLeftButton();
  // The second press arrives while the first step is still playing, so it waits in the queue.
  wingScreen->OnClickWingLeftButton();
  Settle();
  EXPECT_EQ(Wings().SelectedTierIndex(), n - 1);
  // One report per step and none for the end alone: 1 from the first press, then 0 and the last
  // wing.
  EXPECT_EQ(told, (std::vector<int>{1, 0, n - 1}));
}

TEST_F(WingScreen, QuickPressesQueueStepsThatPlayOneAfterAnother) {
  for (int i = 0; i < 3; ++i) wingScreen->OnClickWingRightButton();
  // The first press starts at once and the other two wait, so the count leaves out the step in
  // play.
  EXPECT_EQ(carousel->PendingStepCount(), 2);
  Frames(0.1f);
  // A selection is reported when its step is done, not when the button is pressed.
  EXPECT_TRUE(told.empty());
  Settle();
  EXPECT_EQ(told, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(carousel->SelectedCatalogIndex(), 3);

  // The shorter way round: from 3 to the last wing goes back.
  told.clear();
  // Going back from 3 takes four steps: 2, 1, 0 and the last wing. Going forward takes n - 4, so
  // back is the shorter way with more than 8 wings. The wings passed on the way are reported as
  // well.
  carousel->SelectIndex(WingCount() - 1, true);
  Settle();
  EXPECT_EQ(told, (std::vector<int>{2, 1, 0, WingCount() - 1}));
}

TEST_F(WingScreen, DragsReachBothNeighboursAndAShortOneChangesNothing) {
  const engine::Object& row = carousel->Owner();
  const float step = carousel->ItemStep();
  // The viewport leaves room for the row to bring either neighbour to the middle.
  EXPECT_LE(carousel->ContentXCentering(1), 0.0f);

  struct Case {
    float dx;
    int selected;
  };
  const int n = WingCount();
  // The cases build on each other. Starting from wing 0, a drag to the left selects 1, two drags
  // to the right go back to 0 and round to n - 1, and the last drag of a fifth of a slot leaves n
  // - 1 selected.
  for (const Case& c :
       {Case{-step * 0.8f, 1}, Case{step * 0.8f, 0}, Case{step * 0.8f, n - 1}, Case{-step * 0.2f, n - 1}}) {
    SCOPED_TRACE(c.dx);
    told.clear();
    Drag(row, c.dx, 30);
    Settle();
    EXPECT_EQ(carousel->SelectedCatalogIndex(), c.selected);
    EXPECT_EQ(Wings().SelectedTierIndex(), c.selected);
    EXPECT_FLOAT_EQ(carousel->content->Rect()->AnchoredPosition().x,
                    carousel->ContentXCentering(WingInfiniteLoopingUI::CenterSlotIndex));
    // The comparison is exact on purpose: both sides come from the same expression, so the short
    // drag is recognised without a tolerance.
    if (c.dx == -step * 0.2f)
      EXPECT_TRUE(told.empty());
    else
      EXPECT_EQ(told, std::vector<int>{c.selected});
  }
}

TEST_F(WingScreen, AStepTakesOverFromARunningSnap) {
  Drag(carousel->Owner(), -carousel->ItemStep() * 0.4f, 40);
  // The snap may start some frames after the release, so the test waits for it, again with a
  // limit.
  for (int i = 0; i < 300 && !carousel->IsDragSnapping(); ++i) Frame();
  ASSERT_TRUE(carousel->IsDragSnapping());
  // One frame into the snap the content is between two resting places, which is where the step has
  // to take over.
  Frame();
  wingScreen->OnClickWingRightButton();
  EXPECT_FALSE(carousel->IsDragSnapping());
  EXPECT_TRUE(carousel->IsStepAnimating());
  Settle();
  // The interrupted snap adds no report: the one step from wing 0 gives the one selection.
  EXPECT_EQ(told, std::vector<int>{1});
  EXPECT_FLOAT_EQ(carousel->content->Rect()->AnchoredPosition().x,
                  carousel->ContentXCentering(WingInfiniteLoopingUI::CenterSlotIndex));
  // Dragging must still work after the takeover, so the scroll view has to end up enabled.
  EXPECT_TRUE(carousel->scrollView->Enabled());
}

TEST_F(WingScreen, DetailAreaFollowsCraftingLevellingAndWearing) {
  // The test takes the first craft cost to be in bronze and stays one short of it.
  const int craftCost = Wings().GetCraftCosts(0).front().Amount;
  Collect(MiningResourceType::Bronze, craftCost - 1);

  // Not crafted: the craft section with what is held against the cost, stats at level 0, no equip button.
  EXPECT_EQ(detail->craftRecourceText->Value(),
            "<sprite index=0> " + std::to_string(craftCost - 1) + "/" + std::to_string(craftCost));
  EXPECT_TRUE(Shown(detail->craftButton->btn.Get()));
  // The craft button is visible although the cost is not covered; being shown and being selected
  // are separate states.
  EXPECT_FALSE(detail->craftButton->IsSelect());
  EXPECT_FALSE(Shown(detail->lvlUpWingButton->btn.Get()));
  EXPECT_EQ(detail->levelUpRecourceText->Value(), "");
  // The text counts levels from one while the controller counts from zero, so level 0 reads "Lv.1"
  // and level 4 below reads "Lv.5".
  EXPECT_EQ(detail->itemElementUI->levelText->Value(), "Lv.1");
  EXPECT_FALSE(Shown(wingScreen->equipButton.Get()));
  EXPECT_FALSE(Shown(wingScreen->unEquipButton.Get()));

  // A press that the resources do not cover does nothing.
  Tap(detail->craftButton->Owner());
  EXPECT_FALSE(Wings().IsTierUnlocked(0));

  // One more bronze redraws the line at once, and the craft goes through.
  Collect(MiningResourceType::Bronze, 1 + 1000);
  EXPECT_TRUE(detail->craftButton->IsSelect());
  Tap(detail->craftButton->Owner());
  // The rest of the test works on an unlocked wing, so it stops here if the craft failed.
  ASSERT_TRUE(Wings().IsTierUnlocked(0));
  EXPECT_EQ(MiningController::Instance()->MiningDataSave().GetCollectedAmount(MiningResourceType::Bronze),
            1000);
  EXPECT_FALSE(Shown(detail->craftButton->btn.Get()));
  EXPECT_TRUE(Shown(detail->lvlUpWingButton->btn.Get()));
  EXPECT_EQ(detail->craftRecourceText->Value(), "");
  EXPECT_TRUE(Shown(wingScreen->equipButton.Get()));
  EXPECT_FALSE(Shown(wingScreen->unEquipButton.Get()));
  EXPECT_FALSE(detail->equippedTextObject->ActiveSelf());

  for (int i = 0; i < 4; ++i) Tap(detail->lvlUpWingButton->Owner());
  EXPECT_EQ(Wings().GetWingLevel(0), 4);
  EXPECT_EQ(detail->itemElementUI->levelText->Value(), "Lv.5");
  // The line shows the price of the next step up from level 4. The amount held is read back,
  // because what four level-ups cost depends on the catalog.
  const std::vector<WingResourceCost> levelCosts = Wings().GetLevelUpCosts(0, 4);
  EXPECT_EQ(detail->levelUpRecourceText->Value(),
            "<sprite index=0> " +
                std::to_string(MiningController::Instance()->MiningDataSave().GetCollectedAmount(
                    MiningResourceType::Bronze)) +
                "/" + std::to_string(levelCosts.front().Amount));

  Tap(wingScreen->equipButton->Owner());
  EXPECT_TRUE(Wings().IsTierEquipped(0));
  EXPECT_TRUE(detail->equippedTextObject->ActiveSelf());
  EXPECT_FALSE(Shown(wingScreen->equipButton.Get()));
  EXPECT_TRUE(Shown(wingScreen->unEquipButton.Get()));

  Tap(wingScreen->unEquipButton->Owner());
  // Taking the wing off empties the slot and brings the equip button back in place of the other
  // one.
  EXPECT_FALSE(InventoryController::Instance()->HasEquipment(EquipSlotType::Wing));
  EXPECT_TRUE(Shown(wingScreen->equipButton.Get()));
  EXPECT_FALSE(detail->equippedTextObject->ActiveSelf());
}

TEST_F(WingScreen, CostTextsOfEmptyAndSeveralCosts) {
  // Null and an empty list both give an empty text, so a caller need not tell them apart.
  EXPECT_EQ(WingDetailAreaUI::FormatResourceCosts(nullptr), "");
  const std::vector<WingResourceCost> none;
  EXPECT_EQ(WingDetailAreaUI::FormatResourceCosts(&none), "");
  Collect(MiningResourceType::Gold, 3);
  const std::vector<WingResourceCost> two{{MiningResourceType::Bronze, 10}, {MiningResourceType::Gold, 5}};
  // Each line puts the amount held before the cost, and the break stands between lines, with none
  // after the last.
  EXPECT_EQ(WingDetailAreaUI::FormatResourceCosts(&two), "<sprite index=0> 0/10\n<sprite index=0> 3/5");

  // A tier whose craft costs nothing keeps the icon the text had and shows no line.
  auto& configs = SOWingGameData::Instance()->TierConfigs;
  // Indexes 1 and 3 are replaced below, so at least four tiers are needed.
  ASSERT_GE(configs.size(), 4u);
  // The new config copies the level-up costs before the assignment lets go of the old config, so
  // the craft cost is the one thing that changes.
  configs[1] = std::make_shared<WingTierConfig>(WingTierConfig{{}, configs[1]->LevelUpCosts});
  configs[3] = std::make_shared<WingTierConfig>(
      WingTierConfig{{{MiningResourceType::Silver, 30}}, configs[3]->LevelUpCosts});
  // Tier 3 is drawn first to give the text the silver icon, which the free tier 1 must then leave
  // in place.
  detail->Refresh(3);
  const std::vector<const engine::render::Sprite*> icons = detail->craftRecourceText->Sprites();
  ASSERT_EQ(icons, std::vector<const engine::render::Sprite*>{engine::render::Sprites::Get("ore_silver")});
  detail->Refresh(1);
  EXPECT_EQ(detail->craftRecourceText->Value(), "");
  EXPECT_EQ(detail->craftRecourceText->Sprites(), icons);
  // A craft that costs nothing counts as affordable.
  EXPECT_TRUE(detail->craftButton->IsSelect());

  // The wing count is one past the last tier. Such an index clears the name and hides both
  // buttons.
  detail->Refresh(WingCount());
  EXPECT_EQ(detail->wingNameText->Value(), "");
  EXPECT_FALSE(Shown(detail->craftButton->btn.Get()));
  EXPECT_FALSE(Shown(detail->lvlUpWingButton->btn.Get()));
  EXPECT_FALSE(detail->itemElementUI->CanEquip());
}

}  // namespace
}  // namespace Games::tests
