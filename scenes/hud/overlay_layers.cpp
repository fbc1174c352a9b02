/*
 * Stacks the holders for popups, coins, icons and toasts over the screen and connects the
 * components that use them. The reward spawner gets the icon holder and a table of kinds, and the
 * toast component gets the toast holder and its template. Components that need their fields at
 * start-up are added to inactive objects, which are switched on once filled in. The templates must
 * be registered first, since they are looked up during the build.
 */
#include "scenes/hud/overlay_layers.h"

#include <string>

#include "game/screens/finders/object_finder_register.h"
#include "game/screens/fly_to/destination_point.h"
#include "game/screens/fly_to/item_move_to_destination_spawner.h"
#include "platform/scene/template.h"
#include "scenes/hud/fly_to_templates.h"
#include "ui/object_finder.h"
#include "ui/toast.h"

namespace scenes::hud {

using engine::Object;
using Games::DestinationType;
using Games::SpawnItemType;

namespace {

// New layers go in as the screen's last child, so the order of the calls is the drawing order from
// back to front.
Object& Layer(Object& screen, std::string name) {
  Object& layer = Object::CreateUI(std::move(name), &screen);
  layer.Rect()->Stretch();
  return layer;
}

// Each reward kind flies to the place that stands for it: bricks to the forge's brick count, bones to
// the pet tab, keys to the dungeon tab, mining tools to the wing tab that leads to the mine.
void BuildRewardFlights(Object& screen, Object& holder) {
  Object& o = Object::Create("ItemMoveToDestinationSpawner", &screen);
  o.SetActive(false);
  auto& spawner = o.Add<Games::ItemMoveToDestinationSpawner>();
  spawner.spawnerPrefab = engine::Templates::Find(kItemSpawnerTemplate);
  spawner.contentHolder = &holder;
  // Several kinds may share one destination, as the two keys and the three mining tools do. A
  // destination has to match the pointType given to a point through AddFlyDestination.
  const std::pair<SpawnItemType, DestinationType> rows[] = {
      {SpawnItemType::RwBrick, DestinationType::None},
      {SpawnItemType::RwBonePet, DestinationType::RwPet},
      {SpawnItemType::RwDungeonKeyDragon, DestinationType::RwDungeon},
      {SpawnItemType::RwDungeonKeyZombie, DestinationType::RwDungeon},
      {SpawnItemType::RwMiningDrill, DestinationType::RwMining},
      {SpawnItemType::RwMiningPickaxe, DestinationType::RwMining},
      {SpawnItemType::RwMiningGoldPickaxe, DestinationType::RwMining},
  };
  for (const auto& [item, destination] : rows)
    spawner.spawnItemInfos.push_back({item, engine::Templates::Find(FlyIconTemplate(item)), destination});
  o.SetActive(true);
}

}  // namespace

void BuildOverlayLayers(Object& screen) {
  Object& popups = Layer(screen, "PopupHolder");
  Object& coins = Layer(screen, "CurrencyHolder");
  coins.Add<Games::ObjectFinderRegister>().objectId = Games::ObjectID::CurrencyHolder;
  Object& icons = Layer(screen, "FlyToHolder");
  Object& toasts = Layer(screen, "ToastHolder");
  BuildRewardFlights(screen, icons);

  // Set up once their fields are set.
  Object& framework = Object::CreateUI("UIFramework", screen.Parent());
  // The framework object is a sibling of the screen, so hiding the screen does not switch off the
  // finder or the toast component.
  framework.SetActive(false);
  auto& finder = framework.Add<Korvex::Core::UI::ObjectFinder>();
  finder.objects.push_back({Korvex::Core::UI::ObjectID::PopupHolder, &popups});
  auto& toast = framework.Add<Korvex::Core::UI::Toast>();
  toast.prefabItem = engine::Templates::Find("ToastItem");
  toast.contentHolder = &toasts;
  framework.SetActive(true);
}

void AddFlyDestination(Object& target, DestinationType type) {
  Object& point = Object::CreateUI("flyDestination", &target);
  point.Rect()->Stretch();
  // Switched off before the component is added, so pointType is set by the time the point becomes
  // active. If the target itself is inactive, the point waits until the target is shown.
  point.SetActive(false);
  point.Add<Games::DestinationPoint>().pointType = type;
  point.SetActive(true);
}

}  // namespace scenes::hud
