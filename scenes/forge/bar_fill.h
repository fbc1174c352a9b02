// Shows a filled image's amount by its width, so that a nine-sliced bar keeps its rounded ends at any
// amount: the image's right anchor follows its fill amount after every frame's updates.
#pragma once

#include "platform/canvas/image.h"
#include "platform/scene/component.h"

namespace scenes::forge {

class BarFill : public engine::Component {
 protected:
  void LateUpdate() override;
};

}  // namespace scenes::forge
