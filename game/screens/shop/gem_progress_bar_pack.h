// The gem shop's progress bar of the day: each rewarded ad fills one step and pays that step's gems, until
// the bar is full. Each step has a marker with its gems and a mark once it is collected.
#pragma once

#include <vector>

#include "platform/canvas/image.h"
#include "platform/canvas/text/text.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "ui/custom_select_button.h"

namespace Games {

class ItemGemProcess : public engine::Component {
 public:
  engine::Ref<engine::Object> collected;
  engine::Ref<engine::Text> gem;

  void Init(int amountGem, bool isCollected);
};

class GemProgressBarPack : public engine::Component {
 public:
  engine::Ref<engine::Image> progressFillImg;
  engine::Ref<Korvex::Core::UI::CustomSelectButton> watchAdsBtn;
  // The fill shown at each progress value.
  std::vector<float> progressSteps;
  std::vector<engine::Ref<ItemGemProcess>> listRewardByStepsTxt;
  engine::Ref<engine::Object> notifyObj;

  bool isProgressComplete() const;

  void Init();
  void ShowView();
  void OnBuySuccess(float amountReward);

 protected:
  void Awake() override;

 private:
  void OnWatchAdsBtn();
};

}  // namespace Games
