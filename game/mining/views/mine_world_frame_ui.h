// The mining popup's tool bar: the pickaxe, the drill and the gold pickaxe with their counters, the time
// to the next pickaxe charge and the deepest row. A tool that is spent asks for a rewarded ad instead;
// once the ad has added a use, the same press runs again and selects the tool.
#pragma once

#include <string>

#include "platform/canvas/text/text.h"
#include "platform/scene/component.h"
#include "ui/custom_select_button.h"
#include "ui/custom_select_views.h"

namespace Games {

class MineWorldFrameUI : public engine::Component {
 public:
  engine::Ref<Korvex::Core::UI::CustomSelectButton> pickaxeButton;
  engine::Ref<Korvex::Core::UI::CustomSelectViews> pickaxeCustomSelectView;
  engine::Ref<engine::Text> pickaxeAdsCountText;
  engine::Ref<engine::Text> pickaxeDefaultCounText;
  engine::Ref<Korvex::Core::UI::CustomSelectButton> drillButton;
  engine::Ref<Korvex::Core::UI::CustomSelectViews> drillCustomSelectView;
  engine::Ref<engine::Text> drillAdsCountText;
  engine::Ref<engine::Text> drillDefaultCountText;
  engine::Ref<Korvex::Core::UI::CustomSelectButton> goldenPickaxeButton;
  engine::Ref<Korvex::Core::UI::CustomSelectViews> goldenPickaxeCustomSelectView;
  engine::Ref<engine::Text> goldenPickaxeAdsCountText;
  engine::Ref<engine::Text> goldenPickaxeDefaultCountText;
  engine::Ref<engine::Text> nextPickaxeTimeText;
  engine::Ref<engine::Text> maxGeneratedDepthText;

  void Init() { Refresh(); }
  void Refresh();
  int GetPickaxeRegenSeconds() const;
  void HandlePickaxeCountdownChanged(int remainingSeconds);
  void OnClickPickaxeButton();
  void OnClickDrillButton();
  void OnClickGoldenPickaxeButton();

  // "MM:SS" of a duration, hours dropped; empty for none.
  static std::string FormatCountdown(int remainingSeconds);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool IsPickaxeAdsMode() const;
  bool IsDrillAdsMode() const;
  bool IsGoldenPickaxeAdsMode() const;

  bool _countdownSubscribed = false;
};

}  // namespace Games
