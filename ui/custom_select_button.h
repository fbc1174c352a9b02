// A button with a selected flag whose look is delegated to its CustomSelectViews. `onClick` is raised on
// every press of the button while this component is enabled, whatever the selection. Left unset, `btn`
// and `view` are the object's own (else the first among its children, inactive ones included).
#pragma once

#include "platform/canvas/button.h"
#include "platform/scene/signal.h"
#include "ui/custom_select_views.h"

namespace Korvex::Core::UI {

class CustomSelectButton : public engine::Component {
 public:
  engine::Ref<engine::Button> btn;
  engine::Ref<CustomSelectViews> view;
  engine::Signal<> onClick;

  bool IsSelect() const { return _isSelect; }
  // Stores the flag and passes it on to `view`, also when it is unchanged.
  void SetIsSelect(bool value);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RaiseClick() { onClick.Dispatch(); }
  // Fills them when first needed, so that the order in which a tree's set-up runs does not matter.
  void FillUnsetReferences();

  bool _isSelect = false;
};

}  // namespace Korvex::Core::UI
