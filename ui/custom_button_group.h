// A radio group: exactly one of its buttons is selected, and a change of the choice is signalled with
// the chosen index. A click on the button already chosen changes and signals nothing. Left empty,
// `buttons` is every active CustomSelectButton on the object and below it, in hierarchy order.
#pragma once

#include <functional>
#include <vector>

#include "platform/scene/signal.h"
#include "ui/custom_select_button.h"

namespace Korvex::Core::UI {

class CustomButtonGroup : public engine::Component {
 public:
  std::vector<engine::Ref<CustomSelectButton>> buttons;
  // Selected without a signal at creation when 0 or more.
  int defaultSelectedIndex = -1;

  // Does nothing for an index out of range or the one already selected.
  void SetSelected(int index, bool notify = true);
  int SelectedIndex() const { return _currentSelectedIndex; }

  template <typename T>
  void AddListener(T* owner, void (T::*method)(int)) {
    _onChangeSelectButton.Add(owner, method);
  }
  template <typename T>
  void RemoveListener(T* owner, void (T::*method)(int)) {
    _onChangeSelectButton.Remove(owner, method);
  }
  engine::ListenerId AddListener(std::function<void(int)> callback) {
    return _onChangeSelectButton.Add(std::move(callback));
  }
  void RemoveListener(engine::ListenerId id) { _onChangeSelectButton.Remove(id); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Signal<int> _onChangeSelectButton;
  int _currentSelectedIndex = -1;
  // The listener added to each button when the group was enabled.
  std::vector<std::pair<engine::Ref<CustomSelectButton>, engine::ListenerId>> clickListeners_;
};

}  // namespace Korvex::Core::UI
