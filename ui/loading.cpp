/*
 * Shows one overlay at a time, spawned from a pool. Both static openers go through Present, which
 * closes the overlay shown, spawns the next, gives an iris its start point and opens it. The
 * tracked overlay is forgotten once it reports its close.
 */
#include "ui/loading.h"

#include "core/kx_pool.h"
#include "ui/loading_item_cutout_mask.h"

namespace Korvex::Core::UI {

void Loading::Open(bool autoClose, float autoCloseTime, Action onOpened, Action onClosed) {
  if (Loading* loading = Instance())
    loading->Present(loading->prefabItem, autoClose, autoCloseTime, std::move(onOpened), std::move(onClosed),
                     {});
}

void Loading::OpenCutoutMask(bool autoClose, float autoCloseTime, Action onOpened, Action onClosed,
                             std::optional<engine::Vec2> cutoutStartLocalPosition,
                             engine::Object* cutoutStartReference, engine::Camera* cutoutWorldSpaceCamera) {
  if (Loading* loading = Instance())
    loading->Present(loading->prefabItemCutoutMask, autoClose, autoCloseTime, std::move(onOpened),
                     std::move(onClosed),
                     {cutoutStartLocalPosition, cutoutStartReference, cutoutWorldSpaceCamera});
}

void Loading::Close() {
  Loading* loading = Instance();
  if (!loading) return;
  if (LoadingOverlayBase* current = loading->_currentItem.Get()) current->Close();
}

void Loading::Present(const engine::Template* prefab, bool autoClose, float autoCloseTime, Action onOpened,
                      Action onClosed, const Start& start) {
  if (!prefab || !contentHolder) return;
  if (LoadingOverlayBase* shown = _currentItem.Get()) shown->Close();
  // Forgotten at once, although the old overlay may still be playing its outro: if the spawn below
  // fails, Close then finds nothing to act on.
  _currentItem.Reset();
  engine::Object* clone = KXPool::Spawn(prefab, contentHolder.Get(), false);
  LoadingOverlayBase* overlay = clone ? clone->Get<LoadingOverlayBase>() : nullptr;
  if (!overlay) return;
  _currentItem = overlay;
  // Has to come before Open, because Open plays the intro and the intro reads the start. For a
  // spinner the cast gives null and the start goes unused.
  if (auto* iris = dynamic_cast<LoadingItemCutoutMask*>(overlay))
    iris->ApplyCutoutStartForOpen(start.localPosition, start.reference, start.camera);
  engine::Ref<LoadingOverlayBase> opened(overlay);
  engine::Ref<Loading> self(this);
  overlay->Open(autoClose, autoCloseTime, std::move(onOpened),
                [self, opened, onClosed = std::move(onClosed)] {
                  // An overlay that ends late must not clear its successor: when A is still fading
                  // out for 0.2 s and B is already shown, A's report finds B here and leaves it.
                  if (self && self->_currentItem == opened) self->_currentItem.Reset();
                  if (onClosed) onClosed();
                });
}

}  // namespace Korvex::Core::UI
