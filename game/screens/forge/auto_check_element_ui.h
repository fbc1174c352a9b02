// The tick rows of the auto-forge popup: one per rarity (with its odds) and one per sub-stat. Filling a
// row never calls its callback; only a tap does.
#pragma once

#include <functional>
#include <string_view>

#include "platform/canvas/image.h"
#include "platform/canvas/text/text.h"
#include "platform/scene/component.h"
#include "ui/custom_select_button.h"

namespace Games {

class AutoCheckElementUI : public engine::Component {
 public:
  engine::Ref<Korvex::Core::UI::CustomSelectButton> checkButton;

  bool IsCheck() const { return _isCheck; }
  void SetIsCheck(bool value);
  void Bind(std::function<void(bool)> callback) { _onCheckChanged = std::move(callback); }
  void OnClickCheckButton();

 protected:
  void Start() override;
  // Sets the tick without the callback.
  void ShowCheck(bool isCheck);

 private:
  bool _isCheck = false;
  bool _suppressCallback = false;
  std::function<void(bool)> _onCheckChanged;
};

class AutoRarityElementUI : public AutoCheckElementUI {
 public:
  engine::Ref<engine::Image> backGroundImage;
  engine::Ref<engine::Text> RarityText;
  engine::Ref<engine::Text> CurrentRateText;

  void Show(bool isCheck, std::string_view borderSprite, std::string_view rate, std::string_view rarityName);
};

class AutoSubStatElementUI : public AutoCheckElementUI {
 public:
  engine::Ref<engine::Text> CurrentSubStatText;

  void Show(bool isCheck, std::string_view statName);
};

}  // namespace Games
