// The fixture of the pet screen's tests: a small pet catalogue of the test's own (two commons and a rare,
// two equip slots, three summon levels), the pet screen built from its template on a 1080 x 1920 canvas
// with the popup holder, and taps through the real input path.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "game/data/pets/pet_controller.h"
#include "game/data/pets/so_pet_game_data.h"
#include "game/data/player/player_model.h"
#include "game/data/signals/game_signal.h"
#include "game/data/wallet/resources_ctrl.h"
#include "game/screens/pets/pet_screen.h"
#include "platform/base/random.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/event_system.h"
#include "platform/canvas/screen.h"
#include "platform/scene/template.h"
#include "platform/scene/world.h"
#include "scenes/framework/overlay_templates.h"
#include "scenes/kit/kit.h"
#include "scenes/pets/pet_templates.h"
#include "tests/game/data/equipment_test_content.h"
#include "tests/scenes/kit/kit_fixture.h"
#include "ui/object_finder.h"
#include "ui/ui_popup.h"

namespace Games::tests {

// Summon level 0 needs 10 experience and rolls commons only; level 1 needs 0 (a gap in the table); level 2
// is the last.
inline constexpr const char* kPetCatalogue = R"({"MaxEquippedSlots": 2, "DailyAdSummonLimit": 3,
  "SOBasePetDatas": [
    {"kind": "SONormalShotPetData", "Id": 1, "Name": "Owl", "IconUI": "pet_normal_shot", "RarityType": "Common",
     "damageFormula": {"baseAtLevel1": 100, "addPerLevel": 10}},
    {"kind": "SOMagicWoolPetData", "Id": 2, "Name": "Ewe", "IconUI": "pet_magic_wool", "RarityType": "Common"},
    {"kind": "SOEmberFistPetData", "Id": 3, "Name": "Fox", "IconUI": "pet_ember_fist", "RarityType": "Rare",
     "damageFormula": {"baseAtLevel1": 300}}],
  "petLevelRarityConfigs": [
    {"ExpLevelUp": 10, "RarityWeights": [{"RarityType": "Common", "Weight": 10000},
                                         {"RarityType": "Rare", "Weight": 0}]},
    {"ExpLevelUp": 0, "RarityWeights": [{"RarityType": "Common", "Weight": 7000},
                                        {"RarityType": "Rare", "Weight": 3000}]},
    {"ExpLevelUp": 50, "RarityWeights": [{"RarityType": "Common", "Weight": 5000},
                                         {"RarityType": "Rare", "Weight": 5000}]}]})";

inline constexpr const char* kPetDisplay = R"({"EnumRarityData": {"datas": [
  {"Type": "Common", "DisplayName": "Common", "RaritySprite": "frame_common", "RarityBorderSprite": "frame_common"},
  {"Type": "Rare", "DisplayName": "Rare", "RaritySprite": "frame_rare", "RarityBorderSprite": "frame_rare"}]}})";

class PetScreenTest : public EquipmentContentTest {
 protected:
  void SetUp() override {
    EquipmentContentTest::SetUp();
    engine::Screen::SetSize(1080, 1920);
    const std::filesystem::path data = dataHome_ / "content/resources/Data";
    std::filesystem::create_directories(data);
    std::filesystem::copy_file(Korvex::Core::tests::RepoContentDir() / "resources/Data/PopupData.json",
                               data / "PopupData.json");
    LoadTables(
        {{"SOPetGameData", Catalogue()}, {"SOEnumAllInGameData", kPetDisplay}, {"SODungeonData", "{}"}});
    ASSERT_NE(SOPetGameData::Instance(), nullptr);
    Korvex::Core::UI::UIPopup<>::ResetStaticState();
    scenes::RegisterOverlayTemplates();
    scenes::pets::RegisterPetTemplates();
    engine::Random::Seed(5);
    pets = PetController::Instance();

    engine::Object& canvas = scenes::kit::ScreenCanvas("Canvas");
    // Built as a template, so that the screen's parts are wired before they are set up.
    const engine::Template& view = engine::Templates::RegisterUI("TestPetView", [](engine::Object& root) {
      root.Rect()->Stretch();
      scenes::pets::BuildPetScreen(root);
    });
    screen = engine::Instantiate(view, &canvas).Get<PetScreen>();
    engine::Object& popups = engine::Object::CreateUI("PopupHolder", &canvas);
    popups.Rect()->Stretch();
    engine::Object& framework = engine::Object::CreateUI("UIFramework", &canvas);
    framework.SetActive(false);
    framework.Add<Korvex::Core::UI::ObjectFinder>().objects.push_back(
        {Korvex::Core::UI::ObjectID::PopupHolder, &popups});
    framework.SetActive(true);
    Frames(3);
    screen->ShowView();
    Frames(1);
  }
  void TearDown() override {
    engine::World::DestroyAll();
    EquipmentContentTest::TearDown();
  }

  virtual std::string Catalogue() const { return kPetCatalogue; }

  static void Run(float seconds) {
    for (float t = 0; t < seconds; t += 1 / 60.0f) engine::World::Tick(1 / 60.0f);
  }
  static void Tap(std::string_view path) {
    engine::Object* o = Find(path);
    ASSERT_TRUE(o && o->ActiveInHierarchy()) << path;
    const engine::Vec2 at = engine::Canvas::All().front()->CanvasToScreen(engine::EventSystem::CenterOf(*o));
    for (engine::PointerKind kind : {engine::PointerKind::Down, engine::PointerKind::Up}) {
      engine::InputFrame frame;
      frame.pointer.push_back({kind, at, 0, 0});
      engine::EventSystem::Queue(frame);
      Frames(1);
    }
  }
  // The first object, inactive ones included, whose path ends with `path`.
  static engine::Object* Find(std::string_view path) { return scenes::kit::testing::FindByPath(path); }
  static bool IsShown(std::string_view path) {
    engine::Object* o = Find(path);
    return o && o->ActiveInHierarchy();
  }
  static std::string TextOf(std::string_view path) {
    engine::Object* o = Find(path);
    engine::Text* text = o ? o->Get<engine::Text>() : nullptr;
    return text ? text->Value() : "<none>";
  }
  static float Bones() { return Scripts::Model::PlayerModel::PlayerBone().Value(); }
  static void SetBones(float bones) { ResourcesCtrl::SetDefaultCurrency(PlayerResourcesType::Bone, bones); }
  // An unlocked pet with shards, announced as the controller would.
  PetInfoDataSave& Unlocked(int id, int shards = 0, int slot = -1) {
    PetInfoDataSave& save = pets->GetOrCreatePetSave(id);
    save.IsUnlocked = true;
    save.CurrentShard = shards;
    save.EquippedSlot = slot;
    GameSignal::UI::Pet::OnRefresh.Dispatch();
    return save;
  }

  PetController* pets = nullptr;
  PetScreen* screen = nullptr;
};

}  // namespace Games::tests
