#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/signals/game_signal.h"
#include "game/screens/forge/new_forge_popup.h"
#include "game/screens/forge/new_item_popup.h"
#include "platform/scene/rect_transform.h"
#include "platform/services/event_log.h"
#include "sdk/firebase_utils.h"
#include "tests/game/screens_forge/forge_screen_fixture.h"

namespace Games::tests {
namespace {

using Korvex::Core::UI::UIPopup;

// Only the slots named stay in the catalogue's roll: every other slot's list is emptied.
void OnlySlot(EquipSlotType keep) {
  for (auto& slot : SOEquimentGameData::Instance()->LstEquipSlotTypes)
    if (slot->EquipSlotType != keep) slot->SOEquipDatas.reset();
}

TEST_F(ForgeScreenTest, ATapForgesOneItemAndTheEquipPopupPutsItInTheEmptySlot) {
  OnlySlot(EquipSlotType::Helmet);
  SetBricks(3);
  Forge();
  EXPECT_EQ(Bricks(), 2);
  ASSERT_EQ(Cards(), 1);
  EXPECT_TRUE(forge->PendingResults()[0]->ItemLootElementUI->notifyObject->ActiveSelf());
  // The chest's place holds the card: the idle chest is hidden while the forge is busy.
  EXPECT_FALSE(IsShown("LootForgeButton/chestIcon"));
  ASSERT_TRUE(IsShown("NewItemPopup/panel"));
  EXPECT_FALSE(IsShown("NewItemPopup/panel/closeButton"));
  EXPECT_EQ(Shown("NewItemPopup/panel/itemEquipUI/nameText").Get<engine::Text>()->Value(), "Cap");
  EXPECT_TRUE(IsShown("NewItemPopup/panel/itemEquipUI/newForgeObject"));
  // The chest does nothing while a card waits.
  forge->OnLootForgeClick();
  Run(2.5f);
  EXPECT_EQ(Bricks(), 2);
  EXPECT_EQ(Cards(), 1);

  Tap(Shown("NewItemPopup/panel/equipButton"));
  Run(0.5f);
  ASSERT_NE(Worn(EquipSlotType::Helmet), nullptr);
  EXPECT_EQ(Worn(EquipSlotType::Helmet)->Id, "cap");
  EXPECT_TRUE(InventoryController::Instance()->HasSeenEquipId("cap"));
  EXPECT_EQ(Cards(), 0);
  EXPECT_FALSE(UIPopup<>::IsPopupOn());
  EXPECT_TRUE(IsShown("LootForgeButton/chestIcon"));
  EXPECT_FALSE(forge->IsForging());
}

TEST_F(ForgeScreenTest, InTheComparePopupEquipSwapsAndStaysWhileSellResolvesTheEntry) {
  OnlySlot(EquipSlotType::Helmet);
  InventoryController::Instance()->AddEquipment(
      std::make_shared<EquipmentModelData>(EquipmentModelData{"cap", 90, EquipSlotType::Helmet}));
  SetBricks(1);
  Forge();
  ASSERT_TRUE(IsShown("NewForgePopup/panel"));
  auto* popup = Find("NewForgePopup")->Get<NewForgePopup>();
  EXPECT_EQ(popup->NewModel().Level, 4);
  EXPECT_EQ(popup->EquippedModel().Level, 90);
  // The worn level-90 cap is stronger than the forged level-4 one.
  EXPECT_EQ(Find("NewForgePopup/panel/itemEquipUI")->Get<ItemForgeElementUI>()->Comparison(),
            StatComparisonResult::Higher);
  EXPECT_EQ(Find("NewForgePopup/panel/itemNewUI")->Get<ItemForgeElementUI>()->Comparison(),
            StatComparisonResult::Lower);

  Tap(Shown("NewForgePopup/panel/equipButton"));
  Run(0.5f);
  EXPECT_EQ(Worn(EquipSlotType::Helmet)->Level, 4);
  EXPECT_EQ(popup->NewModel().Level, 90);
  EXPECT_TRUE(IsShown("NewForgePopup/panel"));
  ASSERT_EQ(Cards(), 1);
  EXPECT_EQ(forge->PendingResults()[0]->NewModel.Level, 90);
  EXPECT_FALSE(forge->IsOpenNext);

  Tap(Shown("NewForgePopup/panel/sellButton"));
  Run(1);
  EXPECT_EQ(Cards(), 0);
  EXPECT_EQ(LootExp(), 10);
  EXPECT_EQ(Worn(EquipSlotType::Helmet)->Level, 4);
  EXPECT_FALSE(UIPopup<>::IsPopupOn());
  EXPECT_FALSE(forge->IsForging());
}

TEST_F(ForgeScreenTest, ClosingTheComparePopupLeavesTheCardAndAnyCardReopensIt) {
  OnlySlot(EquipSlotType::Helmet);
  InventoryController::Instance()->AddEquipment(
      std::make_shared<EquipmentModelData>(EquipmentModelData{"cap", 1, EquipSlotType::Helmet}));
  SetBricks(5);
  Forge();
  Tap(Shown("NewForgePopup/panel/closeButton"));
  Run(0.5f);
  EXPECT_FALSE(UIPopup<>::IsPopupOn());
  EXPECT_EQ(Cards(), 1);
  EXPECT_EQ(Bricks(), 4);
  Tap(forge->PendingResults()[0]->ItemLootElementUI->Owner());
  Run(0.5f);
  EXPECT_TRUE(IsShown("NewForgePopup/panel"));
}

// The shaking chest still takes a tap, which the running forge hears and starts nothing for; while a card
// waits, a tap on the chest beside the card is heard and logs nothing.
TEST_F(ForgeScreenTest, TheShakingChestHearsATapAndAWaitingCardSilencesIt) {
  OnlySlot(EquipSlotType::Helmet);
  InventoryController::Instance()->AddEquipment(
      std::make_shared<EquipmentModelData>(EquipmentModelData{"cap", 1, EquipSlotType::Helmet}));
  engine::Object::Create("Firebase").Add<Korvex::SDK::FirebaseUtils>();
  engine::EventLog::KeepUnread();
  auto chestTaps = [] {
    const std::vector<std::string> events = engine::EventLog::TakeUnread();
    return std::count(events.begin(), events.end(),
                      std::string(R"({"service":"firebase","name":"tap_loot_chest","params":{}})"));
  };
  SetBricks(5);
  engine::Object& loot = Shown("LootForgeButton");
  Tap(loot);
  Run(0.5f);
  EXPECT_FALSE(IsShown("LootForgeButton/chestIcon"));
  Tap(loot);
  Run(2.6f);
  EXPECT_EQ(chestTaps(), 2);
  EXPECT_EQ(Bricks(), 4);
  EXPECT_EQ(Cards(), 1);

  Tap(Shown("NewForgePopup/panel/closeButton"));
  Run(0.5f);
  ASSERT_FALSE(UIPopup<>::IsPopupOn());
  // The card is smaller than the chest it lies on.
  const engine::Vec2 beside = engine::EventSystem::CenterOf(loot) + engine::Vec2{85, 0};
  const engine::Graphic* hit = engine::EventSystem::Raycast(beside).graphic;
  ASSERT_TRUE(hit && hit->Owner().IsDescendantOf(loot));
  const engine::Vec2 at = engine::Canvas::All().front()->CanvasToScreen(beside);
  for (engine::PointerKind kind : {engine::PointerKind::Down, engine::PointerKind::Up}) {
    engine::InputFrame frame;
    frame.pointer.push_back({kind, at, 0, 0});
    engine::EventSystem::Queue(frame);
    Frames(1);
  }
  Run(2.6f);
  EXPECT_EQ(chestTaps(), 0);
  EXPECT_EQ(Bricks(), 4);
  EXPECT_EQ(Cards(), 1);
  EXPECT_FALSE(UIPopup<>::IsPopupOn());
}

// Two helmets in one batch while the slot is empty: the second popup compares against the helmet just
// equipped, so that equipping hands that one back and selling sells it, and no worn item is lost.
TEST_F(ForgeScreenTest, ASecondItemOfTheSameSlotInABatchComparesWithWhatIsWornNow) {
  OnlySlot(EquipSlotType::Helmet);
  AutoRecord().SetNumberAutoForge(2);
  SetBricks(2);
  AutoRecord().SetIsAutoForge(true);
  Run(3);
  ASSERT_EQ(Cards(), 2);
  ASSERT_TRUE(IsShown("NewItemPopup/panel"));
  Tap(Shown("NewItemPopup/panel/equipButton"));
  Run(0.8f);
  ASSERT_TRUE(IsShown("NewForgePopup/panel")) << "the second popup must compare with the worn helmet";
  auto* popup = Find("NewForgePopup")->Get<NewForgePopup>();
  EXPECT_EQ(popup->EquippedModel().Id, "cap");
  Tap(Shown("NewForgePopup/panel/equipButton"));
  Tap(Shown("NewForgePopup/panel/sellButton"));
  Run(1);
  EXPECT_EQ(Cards(), 0);
  ASSERT_NE(Worn(EquipSlotType::Helmet), nullptr);
  EXPECT_EQ(LootExp(), 10);
  EXPECT_EQ(Bricks(), 0);
}

// A batch cut short after paying gives back the bricks of the items it never rolled, and the chest stands
// still and hidden again.
TEST_F(ForgeScreenTest, ABatchStoppedDuringTheShakeGivesItsBricksBack) {
  struct Case {
    const char* name;
    void (*stop)(ForgeUI&);
  };
  const Case cases[] = {
      {"panel hidden", [](ForgeUI& ui) { ui.Owner().SetActive(false); }},
      {"auto-forge switched off", [](ForgeUI&) { AutoRecord().SetIsAutoForge(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    forge->Owner().SetActive(true);
    AutoRecord().SetNumberAutoForge(3);
    SetBricks(4);
    AutoRecord().SetIsAutoForge(true);
    Run(1.5f);
    ASSERT_EQ(Bricks(), 1);
    engine::Object& chest = Shown("ForgePanel/chest");
    c.stop(*forge);
    Run(0.1f);
    EXPECT_EQ(Bricks(), 4);
    EXPECT_EQ(Cards(), 0);
    EXPECT_FALSE(chest.ActiveSelf());
    EXPECT_EQ(chest.GetTransform().LocalRotation(), 0);
  }
}

TEST_F(ForgeScreenTest, TheQuitGivesBackTheBricksOfABatchBeforeTheLastSave) {
  SetBricks(2);
  Tap(Shown("LootForgeButton"));
  Run(1);
  ASSERT_EQ(Bricks(), 1);
  engine::World::NotifyQuit();
  EXPECT_EQ(Bricks(), 2);
}

// With auto-forge on and only rares kept, every common is sold at once: each brick spent is one item
// rolled and sold, whatever stops and restarts the loop, and the loop stops when a batch is not covered.
TEST_F(ForgeScreenTest, AutoForgeSellsWhatTheFilterDropsAndSpendsABrickPerItemRolled) {
  // A full bar would open the forge-level popup, which holds the walk until it is closed.
  SORarityConfigData::Instance()->forgeEquipRarityWeight[0].LootExpLevelUp = 1000;
  AutoRecord().SetRarityActive(EquipRarityType::Common, false);
  AutoRecord().SetNumberAutoForge(2);
  SetBricks(9);
  AutoRecord().SetIsAutoForge(true);
  Run(6);
  // A switch of tab in the middle of a batch.
  forge->Owner().SetActive(false);
  Run(1);
  forge->Owner().SetActive(true);
  Run(30);
  EXPECT_EQ(Bricks(), 1);
  EXPECT_EQ(LootExp(), 8 * 10);
  EXPECT_EQ(Cards(), 0);
  EXPECT_FALSE(UIPopup<>::IsPopupOn());
  EXPECT_FALSE(forge->IsAutoForging());
  EXPECT_TRUE(AutoRecord().IsAutoForge);
  EXPECT_FALSE(InventoryController::Instance()->HasSeenEquipId("cap"));
}

TEST_F(ForgeScreenTest, TooFewBricksForABatchStartsAndStopsAutoForgeWithoutForging) {
  int started = 0, stopped = 0;
  GameSignal::Game::Forge::OnAutoForgeStarted.Add([&] { ++started; });
  GameSignal::Game::Forge::OnAutoForgeStopped.Add([&] { ++stopped; });
  AutoRecord().SetNumberAutoForge(3);
  SetBricks(2);
  AutoRecord().SetIsAutoForge(true);
  Run(0.5f);
  Tap(Shown("LootForgeButton"));
  Run(3);
  EXPECT_EQ(Bricks(), 2);
  EXPECT_EQ(Cards(), 0);
  EXPECT_EQ(started, 2);
  EXPECT_EQ(stopped, 2);
  EXPECT_FALSE(forge->IsAutoForging());
  EXPECT_TRUE(AutoRecord().IsAutoForge);
  EXPECT_FALSE(forge->lootForgeButton->MyButton()->IsSelect());
}

TEST_F(ForgeScreenTest, AnEntryNoLongerPendingIsSoldOnlyOnce) {
  auto item = std::make_shared<EquipmentModelData>(EquipmentModelData{"cap", 3, EquipSlotType::Helmet});
  auto entry = forge->AddItemNew(item);
  ASSERT_NE(entry, nullptr);
  forge->RemovePendingItem(entry);
  forge->RemovePendingItem(entry);
  EXPECT_EQ(LootExp(), 10);
  EXPECT_EQ(Cards(), 0);
  // A popup callback for an entry that is gone changes nothing but the walk's flag.
  forge->OnForgeSell(*item);
  EXPECT_EQ(LootExp(), 10);
  EXPECT_TRUE(forge->IsOpenNext);
}

TEST_F(ForgeScreenTest, CardsLieCentredWithTheFirstOnTopAndTheMarkOnTheFirst) {
  std::vector<std::shared_ptr<ForgePendingEquipUI>> entries;
  for (int level : {1, 2, 3})
    entries.push_back(forge->AddItemNew(
        std::make_shared<EquipmentModelData>(EquipmentModelData{"cap", level, EquipSlotType::Helmet})));
  const float xs[] = {-25, 0, 25};
  engine::Object& parent = *forge->parentLstItem;
  for (int i = 0; i < 3; ++i) {
    engine::Object& card = entries[i]->ItemLootElementUI->Owner();
    EXPECT_EQ(card.Rect()->AnchoredPosition(), engine::Vec2(xs[i], 0));
    EXPECT_EQ(card.Find("cell/notify")->ActiveSelf(), i == 0);
  }
  EXPECT_EQ(parent.Children().back(), &entries[0]->ItemLootElementUI->Owner());
  forge->RemovePendingItem(entries[0]);
  EXPECT_TRUE(entries[1]->ItemLootElementUI->Owner().Find("cell/notify")->ActiveSelf());
  EXPECT_EQ(entries[1]->ItemLootElementUI->Owner().Rect()->AnchoredPosition(), engine::Vec2(-12.5f, 0));
}

}  // namespace
}  // namespace Games::tests
