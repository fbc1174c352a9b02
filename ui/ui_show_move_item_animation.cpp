#include "ui/ui_show_move_item_animation.h"

#include "platform/animation/tweens.h"
#include "platform/scene/rect_transform.h"

namespace Korvex::Core::UI {

namespace {
bool IsZero(engine::Vec2 v) { return v.x * v.x + v.y * v.y < 1e-10f; }

engine::RectTransform* RectOf(const engine::Ref<engine::Object>& item) {
  engine::Object* object = item.Get();
  return object ? object->Rect() : nullptr;
}
}  // namespace

void UIShowMoveItemAnimation::Awake() {
  UIBaseAnimation::Awake();
  SyncCache();
  RebuildSequences();
}

void UIShowMoveItemAnimation::SyncCache() {
  const size_t n = itemList.size();
  _cachedItemCount = static_cast<int>(n);
  // Resized, not refilled: the places of the items already listed stay when one is added.
  canvasGroups.resize(n);
  originalPositions.resize(n, engine::Vec2(0, 0));
  for (size_t i = 0; i < n; ++i) {
    engine::RectTransform* rect = RectOf(itemList[i]);
    if (!rect) {
      canvasGroups[i].Reset();
      originalPositions[i] = {0, 0};
      continue;
    }
    if (!canvasGroups[i]) canvasGroups[i] = &rect->Owner().GetOrAdd<engine::CanvasGroup>();
    // A resting position once captured stays, so an item caught mid-motion never moves its place.
    engine::Vec2 current = rect->AnchoredPosition();
    if (IsZero(originalPositions[i]) && !IsZero(current)) originalPositions[i] = current;
  }
}

void UIShowMoveItemAnimation::RebuildSequences() {
  _startSequence.Kill();
  _reverseSequence.Kill();
  _startSequence = engine::Tweens::NewSequence();
  _reverseSequence = engine::Tweens::NewSequence();
  for (engine::Sequence* sequence : {&_startSequence, &_reverseSequence})
    sequence->SetUnscaled().SetAutoKill(false).SetLink(*this).Pause();
  const size_t n = itemList.size();
  for (size_t i = 0; i < n; ++i) {
    const float at = static_cast<float>(i) * delayBetweenItems;
    if (engine::RectTransform* rect = RectOf(itemList[i]); rect && canvasGroups[i]) {
      _startSequence.Insert(at, engine::Tweens::MoveAnchoredY(*rect, originalPositions[i].y, duration)
                                    .SetEase(engine::Ease::OutBack));
      _startSequence.Insert(at, engine::Tweens::Fade(*canvasGroups[i], 1, duration));
    }
    const size_t j = n - 1 - i;
    if (engine::RectTransform* rect = RectOf(itemList[j]); rect && canvasGroups[j]) {
      _reverseSequence.Insert(
          at, engine::Tweens::MoveAnchoredY(*rect, originalPositions[j].y - startYOffset, duration)
                  .SetEase(engine::Ease::InCubic));
      _reverseSequence.Insert(at, engine::Tweens::Fade(*canvasGroups[j], 0, duration));
    }
  }
  _startSequence.OnComplete([self = engine::Ref<UIShowMoveItemAnimation>(this)] {
    if (self) self->InvokeStartComplete();
  });
  _reverseSequence.OnComplete([self = engine::Ref<UIShowMoveItemAnimation>(this)] {
    if (self) self->InvokeReverseComplete();
  });
}

void UIShowMoveItemAnimation::EnsureReady() {
  bool stale = _cachedItemCount != static_cast<int>(itemList.size()) ||
               canvasGroups.size() != itemList.size() || !_startSequence.IsActive() ||
               !_reverseSequence.IsActive();
  for (size_t i = 0; i < itemList.size() && !stale; ++i)
    if (itemList[i] && !canvasGroups[i]) stale = true;
  if (!stale) return;
  SyncCache();
  RebuildSequences();
}

IAnimation& UIShowMoveItemAnimation::OnStart() {
  EnsureReady();
  _reverseSequence.Pause();
  for (size_t i = 0; i < itemList.size(); ++i) {
    engine::RectTransform* rect = RectOf(itemList[i]);
    if (!rect) continue;
    rect->SetAnchoredPosition(originalPositions[i] + engine::Vec2(0, startYOffset));
    if (engine::CanvasGroup* group = canvasGroups[i].Get()) group->SetAlpha(0);
  }
  _startSequence.Restart();
  return *this;
}

IAnimation& UIShowMoveItemAnimation::OnReverse() {
  EnsureReady();
  _startSequence.Pause();
  for (size_t i = 0; i < itemList.size(); ++i) {
    engine::RectTransform* rect = RectOf(itemList[i]);
    if (!rect) continue;
    rect->SetAnchoredPosition(originalPositions[i]);
    if (engine::CanvasGroup* group = canvasGroups[i].Get()) group->SetAlpha(1);
  }
  _reverseSequence.Restart();
  return *this;
}

}  // namespace Korvex::Core::UI
