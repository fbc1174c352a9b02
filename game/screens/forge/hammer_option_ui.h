// The batch-size chooser of the auto-forge popup: the current count, and a panel of options that the
// auto-loot-speed mastery unlocks one level at a time.
#pragma once

#include <functional>
#include <vector>

#include "platform/canvas/button.h"
#include "platform/canvas/text/text.h"
#include "platform/scene/component.h"
#include "ui/custom_select_button.h"

namespace Games {

// One batch size. Its selected look means available.
class HammerOptionElementUI : public engine::Component {
 public:
  engine::Ref<engine::Text> hammerCountText;
  engine::Ref<Korvex::Core::UI::CustomSelectButton> mySelectButton;

  void Init(float hammerNumber, bool isLocked, std::function<void(float)> onSelect);
  bool IsLocked() const { return _isLocked; }
  float HammerNumber() const { return _hammerNumber; }
  void OnClick();

 protected:
  void Start() override;

 private:
  bool _isLocked = false;
  std::function<void(float)> _onSelect;
  float _hammerNumber = 0;
};

class HammerOptionUI : public engine::Component {
 public:
  engine::Ref<Korvex::Core::UI::CustomSelectButton> hammerCountButton;
  engine::Ref<engine::Button> bgCloseButton;
  engine::Ref<engine::Button> closeButton;
  std::vector<engine::Ref<engine::Text>> currentHammerCountTexts;
  engine::Ref<engine::Object> hammerOptionPanelObj;
  std::vector<engine::Ref<HammerOptionElementUI>> hammerOptionElementUIs;

  void Init();
  void OnClickHammerCountButton();
  void OnCloseButton() { Close(); }
  void Close();
  // Offers the sizes of mastery levels 0 to the last one; elements without a level are hidden.
  void Load();
  void OnSelect(float hammerNumber);

 protected:
  void Start() override;
};

}  // namespace Games
