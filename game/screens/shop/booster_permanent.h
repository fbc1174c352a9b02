// The permanent exp booster of the shop: granted once, for nothing, and owned from then on.
#pragma once

#include "game/data/boost/booster_exchange_shop_pack_data.h"
#include "platform/canvas/text/text.h"
#include "platform/scene/component.h"
#include "ui/custom_select_button.h"

namespace Games {

class BoosterPermanent : public engine::Component {
 public:
  const BoosterPermanentPackInfo* packInfo = nullptr;
  engine::Ref<engine::Text> pricePackTxt;
  engine::Ref<engine::Text> titlePackTxt;
  engine::Ref<Korvex::Core::UI::CustomSelectButton> buyBtn;

  // Binds the booster table's permanent pack; the argument is not read.
  void Init(const void* data = nullptr);
  void ShowView();
  void OnBuyPack();
  void OnBuySuccess();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnFinalExpMultiplierChanged(bool, float) { ShowView(); }
};

}  // namespace Games
