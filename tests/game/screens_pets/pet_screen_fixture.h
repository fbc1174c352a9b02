// The fixture of the pet screen's tests: a small pet catalogue of the test's own (two commons and a rare,
// two equip slots, three summon levels) and the pet screen built from its template.
#pragma once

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
#include "platform/scene/template.h"
#include "scenes/kit/kit.h"
#include "scenes/pets/pet_templates.h"
#include "tests/game/data/tapped_screen_fixture.h"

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

class PetScreenTest : public TappedScreenTest {
 protected:
  void SetUp() override {
    OpenContent(
        {{"SOPetGameData", Catalogue()}, {"SOEnumAllInGameData", kPetDisplay}, {"SODungeonData", "{}"}});
    ASSERT_NE(SOPetGameData::Instance(), nullptr);
    RegisterOverlays();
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
    AddPopupHolder(canvas);
    Frames(3);
    screen->ShowView();
    Frames(1);
  }

  virtual std::string Catalogue() const { return kPetCatalogue; }

  using TappedScreenTest::Tap;
  static void Tap(std::string_view path) {
    engine::Object* o = Find(path);
    ASSERT_TRUE(o && o->ActiveInHierarchy()) << path;
    Tap(*o);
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
