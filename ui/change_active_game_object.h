// A select look that switches objects: `activeObjects` are active while selected, `disableObjects`
// while not. Missing entries are skipped.
#pragma once

#include <vector>

#include "platform/scene/object.h"
#include "ui/base_select_view.h"

namespace Korvex::Core::UI {

class ChangeActiveGameObject : public BaseSelectView {
 public:
  std::vector<engine::Ref<engine::Object>> activeObjects;
  std::vector<engine::Ref<engine::Object>> disableObjects;

  void ChangeSelect(bool selected) override;
};

}  // namespace Korvex::Core::UI
