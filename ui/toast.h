// Short one-line messages, one at a time: a new toast removes any other at once. Toast items come from
// the object pools and go back to them. Placed in the scene with its item template and holder; while the
// application quits, or with no toast in the scene able to show, the calls do nothing.
#pragma once

#include <string_view>

#include "core/mono_singleton.h"
#include "platform/scene/template.h"

namespace Korvex::Core::UI {

class Toast : public MonoSingleton<Toast> {
 public:
  // The template of a toast item (a ToastItem on its root).
  const engine::Template* prefabItem = nullptr;
  // The canvas element the items are placed under.
  engine::Ref<engine::Object> contentHolder;

  // Shows `str` as the only toast, resting at anchored Y `showPosY` for `timeShow` seconds.
  static void Show(std::string_view str, float timeShow = 1.3f, float showPosY = 0);
  // Removes every toast at once.
  static void Close();
};

}  // namespace Korvex::Core::UI
