// One blocking overlay at a time above the UI: the spinner or the iris. Opening one closes the one
// shown; each can close itself after a time and reports "opened" and "closed". Placed in the scene with
// its two templates and holder; while the application quits, or with a template or the holder missing,
// nothing is shown and no callback runs.
#pragma once

#include <optional>

#include "core/mono_singleton.h"
#include "platform/render/camera.h"
#include "platform/scene/template.h"
#include "ui/i_animation.h"
#include "ui/loading_overlay_base.h"

namespace Korvex::Core::UI {

class Loading : public MonoSingleton<Loading> {
 public:
  // The spinner's template (a LoadingItem on its root) and the iris's (a LoadingItemCutoutMask).
  const engine::Template* prefabItem = nullptr;
  const engine::Template* prefabItemCutoutMask = nullptr;
  // The canvas element the overlays are placed under.
  engine::Ref<engine::Object> contentHolder;

  static void Open(bool autoClose = true, float autoCloseTime = 1, Action onOpened = {},
                   Action onClosed = {});
  // The iris closes its hole towards the given start (see LoadingItemCutoutMask::ApplyCutoutStartForOpen).
  static void OpenCutoutMask(bool autoClose = true, float autoCloseTime = 1, Action onOpened = {},
                             Action onClosed = {},
                             std::optional<engine::Vec2> cutoutStartLocalPosition = std::nullopt,
                             engine::Object* cutoutStartReference = nullptr,
                             engine::Camera* cutoutWorldSpaceCamera = nullptr);
  // Closes the overlay shown, if any.
  static void Close();

  LoadingOverlayBase* CurrentItem() const { return _currentItem.Get(); }

 private:
  struct Start {
    std::optional<engine::Vec2> localPosition;
    engine::Object* reference = nullptr;
    engine::Camera* camera = nullptr;
  };
  void Present(const engine::Template* prefab, bool autoClose, float autoCloseTime, Action onOpened,
               Action onClosed, const Start& start);

  engine::Ref<LoadingOverlayBase> _currentItem;
};

}  // namespace Korvex::Core::UI
