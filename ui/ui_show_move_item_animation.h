// Drops the listed items into their places one after another while each fades in, and on hiding sends
// them down and out, the last item first. Both directions run on unscaled time and replay two sequences
// built once, rebuilt only when the item list changes. Raycast blocking is left alone.
#pragma once

#include <vector>

#include "ui/ui_base_animation.h"

namespace Korvex::Core::UI {

class UIShowMoveItemAnimation : public UIBaseAnimation {
 public:
  // Canvas elements, each with its own canvas group (added when absent).
  std::vector<engine::Ref<engine::Object>> itemList;
  // Kept parallel to `itemList`: each item's group and resting anchored position.
  std::vector<engine::Ref<engine::CanvasGroup>> canvasGroups;
  std::vector<engine::Vec2> originalPositions;
  float startYOffset = 150;
  float duration = 0.4f;
  float delayBetweenItems = 0.1f;

  IAnimation& OnStart() override;
  IAnimation& OnReverse() override;

  // Fits the group and position lists to the items and captures resting positions not yet known.
  void SyncCache();
  void RebuildSequences();
  void EnsureReady();

 protected:
  void Awake() override;

 private:
  engine::Sequence _startSequence;
  engine::Sequence _reverseSequence;
  int _cachedItemCount = -1;
};

}  // namespace Korvex::Core::UI
