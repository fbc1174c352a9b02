// The fixture of the forge screen's tests: small tables of the test's own (helmets, rings and a shoe with a
// sub-stat; two forge levels of 30 loot experience each; the auto-loot-speed mastery) and the forge panel
// built from its template.
#pragma once

#include <string>
#include <string_view>

#include "core/kx_pool.h"
#include "game/data/forge/forge_controller.h"
#include "game/data/forge/so_rarity_config_data.h"
#include "game/data/inventory/inventory_controller.h"
#include "game/data/player/player_model.h"
#include "game/data/signals/game_signal.h"
#include "game/data/wallet/resources_ctrl.h"
#include "game/screens/forge/forge_ui.h"
#include "platform/base/random.h"
#include "platform/scene/template.h"
#include "scenes/forge/forge_templates.h"
#include "scenes/kit/kit.h"
#include "tests/game/data/tapped_screen_fixture.h"

namespace Games::tests {

// Hp, which grows by 2 a level, is the helmets' and rings' main stat; the shoe has Atk and a crit sub-stat.
inline constexpr const char* kForgeCatalogue = R"({"LstEquipSlotTypes": [
  {"EquipSlotType": "Helmet", "SOEquipDatas": [
    {"kind": "SOHelmetEquipData", "Id": "cap", "DisplayName": "Cap", "SlotType": "Helmet", "RarityType": "Common",
     "Stats": [{"StatType": "Hp", "Value": 10}]}]},
  {"EquipSlotType": "Ring", "SOEquipDatas": [
    {"kind": "SORingEquipData", "Id": "band", "DisplayName": "Band", "SlotType": "Ring", "RarityType": "Rare",
     "Stats": [{"StatType": "Hp", "Value": 50}]}]},
  {"EquipSlotType": "Shoe", "SOEquipDatas": [
    {"kind": "SOShoeEquipData", "Id": "boot", "DisplayName": "Boot", "SlotType": "Shoe", "RarityType": "Common",
     "Stats": [{"StatType": "Atk", "Value": 4}, {"StatType": "CritChance", "Value": 5}]}]}],
  "ConfigLevelEquip": {"statGrowths": [{"StatType": "Hp", "GrowthPerLevel": 2}]}})";

// Level 0 rolls only commons (a Rare row of weight 0 is kept but not offered); level 1 only rares.
inline constexpr const char* kForgeLevels = R"({"forgeEquipRarityWeight": [
  {"LootExpLevelUp": 30, "RarityWeight": [{"RarityType": "Common", "Weight": 10000, "MinLogicLevel": 4,
    "MaxLogicLevel": 4}, {"RarityType": "Rare", "Weight": 0}]},
  {"LootExpLevelUp": 30, "RarityWeight": [{"RarityType": "Rare", "Weight": 10000, "MinLogicLevel": 9,
    "MaxLogicLevel": 9}]}]})";

inline constexpr const char* kForgeDisplay = R"({"EnumStatData": {"datas": [
  {"Type": "Hp", "DisplayName": "HP"}, {"Type": "Atk", "DisplayName": "ATK"},
  {"Type": "CritChance", "DisplayName": " Crit", "IsPercent": true, "IsSub": true},
  {"Type": "LifeSteal", "DisplayName": " Lifesteal", "IsSub": true}]},
  "EnumRarityData": {"datas": [
  {"Type": "Common", "DisplayName": "Common", "RaritySprite": "frame_common", "RarityBorderSprite": "frame_common",
   "Color": "#A7B0BE"},
  {"Type": "Rare", "DisplayName": "Rare", "RaritySprite": "frame_rare", "RarityBorderSprite": "frame_rare",
   "Color": "#45A6FF"}]}})";

inline constexpr const char* kForgeMastery = R"({"Entries": [{"Type": "AutoLootSpeed", "MaxLevel": 3,
  "CurrencyType": "Gem", "EffectValuesPerLevel": [1, 2, 3, 5]}]})";

class ForgeScreenTest : public TappedScreenTest {
 protected:
  void SetUp() override {
    OpenContent({{"SOEquimentGameData", kForgeCatalogue},
                 {"SORarityConfigData", kForgeLevels},
                 {"SOEnumAllInGameData", kForgeDisplay},
                 {"SOMasteryGameData", kForgeMastery},
                 {"SOBoostGameData", R"({"BonusDurationSeconds": 150})"}});
    RegisterOverlays();
    scenes::forge::RegisterForgeTemplates();
    engine::Random::Seed(7);

    engine::Object& screen = scenes::kit::ScreenCanvas("Canvas");
    engine::Object& band = engine::Object::CreateUI("Forge", &screen);
    scenes::kit::BottomBand(360, 170, 8).Apply(*band.Rect(), {0, 0});
    // Built as a template, so that the panel's parts are wired before they are set up.
    const engine::Template& panel = engine::Templates::RegisterUI("TestForgePanel", [](engine::Object& root) {
      root.Rect()->Stretch();
      scenes::forge::BuildForgePanel(root);
    });
    forge = engine::Instantiate(panel, &band).GetInChildren<Games::ForgeUI>();
    AddPopupHolder(screen);
    Frames(3);
  }

  static engine::Object& Shown(std::string_view path) {
    engine::Object* o = Find(path);
    EXPECT_TRUE(o && o->ActiveInHierarchy()) << path;
    return *o;
  }
  static void SetBricks(float bricks) {
    ResourcesCtrl::SetDefaultCurrency(PlayerResourcesType::Brick, bricks);
  }
  static float Bricks() { return Scripts::Model::PlayerModel::PlayerBrick().Value(); }
  static int64_t LootExp() { return SORarityConfigData::Instance()->ExperienceLevelRarityDataSave().LootExp; }
  static AutoForgeDataSave& AutoRecord() { return ForgeController::Instance()->AutoForgeDataSave(); }
  static std::shared_ptr<EquipmentModelData> Worn(EquipSlotType slot) {
    return InventoryController::Instance()->GetEquipment(slot);
  }
  // Taps the loot chest and waits out the shake and the popup's fade.
  void Forge() {
    Tap(Shown("LootForgeButton"));
    Run(2.6f);
  }
  // Puts the player at a forge level, as completing levels would.
  static void SetForgeLevel(int level) {
    SORarityConfigData::Instance()->ExperienceLevelRarityDataSave().LevelRarity = level;
    GameSignal::Game::LevelRarity::OnUpdateLevel.Dispatch(level);
  }
  int Cards() const { return static_cast<int>(forge->PendingResults().size()); }

  Games::ForgeUI* forge = nullptr;
};

}  // namespace Games::tests
