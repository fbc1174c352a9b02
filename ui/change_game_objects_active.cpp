/*
 * Compares each item's flag with the new state, so a false flag switches its object on when the
 * view goes off.
 */
#include "ui/change_game_objects_active.h"

namespace Korvex::Core::UI {

void ChangeGameObjectsActive::SetIsActive(bool active) {
  isActive = active;
  for (GameObjectChangeActive& item : items)
    if (engine::Object* object = item.obj.Get()) object->SetActive(item.isActiveOnViewActive == active);
}

}  // namespace Korvex::Core::UI
