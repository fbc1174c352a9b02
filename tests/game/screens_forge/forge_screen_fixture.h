// The fixture of the forge screen's tests: small tables of the test's own (helmets, rings and a shoe with a
// sub-stat; two forge levels of 30 loot experience each; the auto-loot-speed mastery), the forge panel built
// from its template on a 1080 x 1920 canvas with the popup holder, and taps through the real input path.
#pragma once

#include <filesystem>
#include <fstream>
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
#include "platform/canvas/canvas.h"
#include "platform/canvas/event_system.h"
#include "platform/canvas/screen.h"
#include "platform/scene/template.h"
#include "platform/scene/world.h"
#include "scenes/forge/forge_templates.h"
#include "scenes/framework/overlay_templates.h"
#include "scenes/kit/kit.h"
#include "tests/game/data/equipment_test_content.h"
#include "tests/scenes/kit/kit_fixture.h"
#include "ui/object_finder.h"
#include "ui/ui_popup.h"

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

class ForgeScreenTest : public EquipmentContentTest {
 protected:
  void SetUp() override {
    EquipmentContentTest::SetUp();
    engine::Screen::SetSize(1080, 1920);
    const std::filesystem::path data = dataHome_ / "content/resources/Data";
    std::filesystem::create_directories(data);
    std::filesystem::copy_file(Korvex::Core::tests::RepoContentDir() / "resources/Data/PopupData.json",
                               data / "PopupData.json");
    LoadTables({{"SOEquimentGameData", kForgeCatalogue},
                {"SORarityConfigData", kForgeLevels},
                {"SOEnumAllInGameData", kForgeDisplay},
                {"SOMasteryGameData", kForgeMastery},
                {"SOBoostGameData", R"({"BonusDurationSeconds": 150})"}});
    Korvex::Core::UI::UIPopup<>::ResetStaticState();
    scenes::RegisterOverlayTemplates();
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
    engine::Object& popups = engine::Object::CreateUI("PopupHolder", &screen);
    popups.Rect()->Stretch();
    engine::Object& framework = engine::Object::CreateUI("UIFramework", &screen);
    framework.SetActive(false);
    framework.Add<Korvex::Core::UI::ObjectFinder>().objects.push_back(
        {Korvex::Core::UI::ObjectID::PopupHolder, &popups});
    framework.SetActive(true);
    Frames(3);
  }
  void TearDown() override {
    engine::World::DestroyAll();
    EquipmentContentTest::TearDown();
  }

  static void Run(float seconds) {
    for (float t = 0; t < seconds; t += 1 / 60.0f) engine::World::Tick(1 / 60.0f);
  }
  static void Tap(const engine::Object& o) {
    const engine::Vec2 screen =
        engine::Canvas::All().front()->CanvasToScreen(engine::EventSystem::CenterOf(o));
    for (engine::PointerKind kind : {engine::PointerKind::Down, engine::PointerKind::Up}) {
      engine::InputFrame frame;
      frame.pointer.push_back({kind, screen, 0, 0});
      engine::EventSystem::Queue(frame);
      Frames(1);
    }
  }
  // The first object, inactive ones included, whose path ends with `path`.
  static engine::Object* Find(std::string_view path) { return scenes::kit::testing::FindByPath(path); }
  static engine::Object& Shown(std::string_view path) {
    engine::Object* o = Find(path);
    EXPECT_TRUE(o && o->ActiveInHierarchy()) << path;
    return *o;
  }
  static bool IsShown(std::string_view path) {
    engine::Object* o = Find(path);
    return o && o->ActiveInHierarchy();
  }
  static void SetBricks(float bricks) {
    ResourcesCtrl::SetDefaultCurrency(PlayerResourcesType::Brick, bricks);
  }
  static float Bricks() { return Scripts::Model::PlayerModel::PlayerBrick().Value(); }
  static int64_t LootExp() {
    return SORarityConfigData::Instance()->GetExperienceLevelRarityDataSave().LootExp;
  }
  static AutoForgeDataSave& AutoRecord() { return ForgeController::Instance()->GetAutoForgeDataSave(); }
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
    SORarityConfigData::Instance()->GetExperienceLevelRarityDataSave().LevelRarity = level;
    GameSignal::Game::LevelRarity::OnUpdateLevel.Dispatch(level);
  }
  static std::string TextOf(std::string_view path) {
    engine::Object* o = Find(path);
    engine::Text* text = o ? o->Get<engine::Text>() : nullptr;
    return text ? text->Value() : "<none>";
  }
  int Cards() const { return static_cast<int>(forge->PendingResults().size()); }

  Games::ForgeUI* forge = nullptr;
};

}  // namespace Games::tests
