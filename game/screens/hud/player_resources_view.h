// The plain brick or bone counter: "<sprite index=0>" and the balance, redrawn on every change.
#pragma once

#include "game/data/wallet/player_currency_type.h"
#include "platform/canvas/text/text.h"
#include "platform/scene/component.h"

namespace Games {

class PlayerResourcesView : public engine::Component {
 public:
  PlayerResourcesType type = PlayerResourcesType::Brick;
  engine::Ref<engine::Text> playerCurrencyTxt;

  PlayerResourcesType Type() const { return type; }
  void OnCurrencyValueChange(float newValue);
  // The sprite index used in the text.
  int Index() const { return 0; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float _currentValue = 0;
};

}  // namespace Games
