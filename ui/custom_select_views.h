// The looks of a selectable button: setting IsSelect passes the flag to every look of `views`, in order.
// Left empty, `views` is filled on first use with every select look on the same object.
#pragma once

#include <vector>

#include "ui/base_select_view.h"

namespace Korvex::Core::UI {

class CustomSelectViews : public engine::Component {
 public:
  std::vector<engine::Ref<BaseSelectView>> views;

  bool IsSelect() const { return isSelect_; }
  // Every write is passed on, also one that changes nothing, so the looks replay their change.
  void SetIsSelect(bool value);

 private:
  bool isSelect_ = false;
};

}  // namespace Korvex::Core::UI
