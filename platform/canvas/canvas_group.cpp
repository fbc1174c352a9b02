/*
 * Walks from an object up through its parents, combining the enabled groups it meets, so disabled
 * ones have no effect.
 */
#include "platform/canvas/canvas_group.h"

#include "platform/scene/object.h"

namespace engine {

float CanvasGroup::AlphaOf(const Object& object) {
  float alpha = 1;
  for (const Object* o = &object; o; o = o->Parent()) {
    CanvasGroup* group = o->Get<CanvasGroup>();
    if (!group || !group->Enabled()) continue;
    alpha *= group->Alpha();
    // The ignoring group itself still counts; only the ones above it are skipped.
    if (group->IgnoreParentGroups()) break;
  }
  return alpha;
}

bool CanvasGroup::AllowsInteraction(const Object& object) {
  for (const Object* o = &object; o; o = o->Parent()) {
    CanvasGroup* group = o->Get<CanvasGroup>();
    if (!group || !group->Enabled()) continue;
    if (!group->Interactable()) return false;
    if (group->IgnoreParentGroups()) break;
  }
  return true;
}

}  // namespace engine
