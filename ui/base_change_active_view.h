// A look that shows an on/off state.
#pragma once

#include "platform/scene/component.h"

namespace Korvex::Core::UI {

class BaseChangeActiveView : public engine::Component {
 public:
  virtual bool IsActive() const = 0;
  virtual void SetIsActive(bool active) = 0;
  virtual void ChangeView(bool isActive) = 0;

 protected:
  bool isActive = false;
};

}  // namespace Korvex::Core::UI
