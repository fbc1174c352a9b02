/*
 * Supplies the templates for things that fly across the screen: single pictures, the two spawners
 * that launch them, and a text label. Small builders fill in a root object, and two lookups turn a
 * reward kind into a sprite name and a template id. Registration runs over the list of kinds and
 * uses the same id lookup as BuildRewardFlights, so the two sides agree on names. It has to run
 * before BuildTopBar and BuildOverlayLayers, which find these templates while they build.
 */
#include "scenes/hud/fly_to_templates.h"

#include <string>

#include "game/screens/fly_to/currency_move_spawner.h"
#include "game/screens/fly_to/item_move_spawner.h"
#include "platform/canvas/image.h"
#include "platform/render/sprites.h"
#include "platform/scene/object.h"
#include "platform/scene/template.h"
#include "scenes/kit/kit.h"

namespace scenes::hud {

using engine::Object;
using Games::SpawnItemType;

namespace {

constexpr kit::Vec2 kCoinSize{72, 72};
constexpr kit::Vec2 kFlyIconSize{88, 88};
// A kind missing here gets no icon template, even if both lookups below have a case for it. A new
// kind needs an entry here, a case in each lookup and a row in BuildRewardFlights.
constexpr SpawnItemType kFlyingKinds[] = {
    SpawnItemType::RwBrick,
    SpawnItemType::RwMiningGoldPickaxe,
    SpawnItemType::RwMiningDrill,
    SpawnItemType::RwMiningPickaxe,
    SpawnItemType::RwBonePet,
    SpawnItemType::RwDungeonKeyDragon,
    SpawnItemType::RwDungeonKeyZombie,
};

// A sprite that takes no taps, filling a root of `size`.
void Picture(Object& root, std::string_view sprite, kit::Vec2 size) {
  root.Rect()->SetSize(size);
  auto& image = root.Add<engine::Image>();
  image.SetSprite(engine::render::Sprites::Get(sprite));
  // The picture is fitted inside the given size without distortion, so a sprite that is not square
  // leaves part of the box empty.
  image.SetPreserveAspect(true);
  image.SetRaycastTarget(false);
}

// Every flight ends within 3 s: 0.3 s out, a short pause, a crossing of the whole canvas (about 2,200
// units) in 1.3 s, and for a coin 0.3 s to vanish; the fifteenth coin of a spray starts 0.9 s late.
constexpr float kSecondsPerUnit = 0.0006f;
constexpr float kPopOutSeconds = 0.3f;

void BuildCoinSpray(Object& root) {
  root.Rect()->SetSize({0, 0});
  // The cast limits the assignment to the FlightTuning part of the spawner, leaving its other
  // fields alone. Tuning fields not named in the list are reset to their defaults, and the names
  // must keep the order of their declaration.
  static_cast<Games::FlightTuning&>(root.Add<Games::CurrencyMoveSpawner>()) = {
      .offsetY = 20,
      .maxRadius = 120,
      .baseMoveSpeedPerUnit = kSecondsPerUnit,
      .timeMoveStep1 = kPopOutSeconds,
      .timeBwSpawnItem = 0.03f,
      .timeDelayMove = 0.15f,
  };
}

void BuildIconFlight(Object& root) {
  root.Rect()->SetSize({0, 0});
  auto& flight = root.Add<Games::ItemMoveSpawner>();
  static_cast<Games::FlightTuning&>(flight) = {
      .offsetY = 40,
      .maxRadius = 110,
      .baseMoveSpeedPerUnit = kSecondsPerUnit,
      .timeMoveStep1 = kPopOutSeconds,
      .timeBwSpawnItem = 0.06f,
      .timeDelayMove = 0.2f,
  };
  // Set after the tuning has been assigned, so that assignment cannot reset it.
  flight.spawnCount = 6;
}

void BuildMinusText(Object& root) {
  root.Rect()->SetSize({260, 60});
  Object& label = Object::CreateUI("text", &root);
  label.Rect()->Stretch();
  auto& text = label.Add<engine::Text>();
  kit::StyleText(text, 44);
  // An amount too long for the 260-unit box stays on one line instead of breaking onto a second.
  text.SetWrap(false);
}

}  // namespace

// The switch has no default, so a compiler can warn when a kind lacks a case; a value that matches
// none falls through to the brick. The returned views point at string literals and stay valid for
// the whole run.
std::string_view FlyIconSprite(SpawnItemType type) {
  switch (type) {
    case SpawnItemType::RwBrick: return "brick";
    case SpawnItemType::RwMiningGoldPickaxe: return "tool_gold_pickaxe";
    case SpawnItemType::RwMiningDrill: return "tool_drill";
    case SpawnItemType::RwMiningPickaxe: return "tool_pickaxe";
    case SpawnItemType::RwBonePet: return "bone";
    case SpawnItemType::RwDungeonKeyDragon: return "key_dragon";
    case SpawnItemType::RwDungeonKeyZombie: return "key_zombie";
  }
  return "brick";
}

std::string_view FlyIconTemplate(SpawnItemType type) {
  switch (type) {
    case SpawnItemType::RwBrick: return "FlyIcon_brick";
    case SpawnItemType::RwMiningGoldPickaxe: return "FlyIcon_gold_pickaxe";
    case SpawnItemType::RwMiningDrill: return "FlyIcon_drill";
    case SpawnItemType::RwMiningPickaxe: return "FlyIcon_pickaxe";
    case SpawnItemType::RwBonePet: return "FlyIcon_bone";
    case SpawnItemType::RwDungeonKeyDragon: return "FlyIcon_key_dragon";
    case SpawnItemType::RwDungeonKeyZombie: return "FlyIcon_key_zombie";
  }
  return "FlyIcon_brick";
}

void RegisterFlyToTemplates() {
  engine::Templates::RegisterUI(kGemCoinTemplate, [](Object& root) { Picture(root, "gem", kCoinSize); });
  engine::Templates::RegisterUI(kCurrencySpawnerTemplate, BuildCoinSpray);
  engine::Templates::RegisterUI(kMinusTextTemplate, BuildMinusText);
  engine::Templates::RegisterUI(kItemSpawnerTemplate, BuildIconFlight);
  for (SpawnItemType type : kFlyingKinds) {
    // The lambda captures the kind by value, so each template keeps its own after the loop has
    // moved on.
    engine::Templates::RegisterUI(std::string(FlyIconTemplate(type)),
                                  [type](Object& root) { Picture(root, FlyIconSprite(type), kFlyIconSize); });
  }
}

}  // namespace scenes::hud
