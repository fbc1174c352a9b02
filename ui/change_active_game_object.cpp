/*
 * Switches two lists of objects in opposite directions; an object in both follows
 * `disableObjects`, which is handled last.
 */
#include "ui/change_active_game_object.h"

namespace Korvex::Core::UI {

void ChangeActiveGameObject::ChangeSelect(bool selected) {
  SetIsSelected(selected);
  for (auto& object : activeObjects)
    if (object) object->SetActive(selected);
  for (auto& object : disableObjects)
    if (object) object->SetActive(!selected);
}

}  // namespace Korvex::Core::UI
