// The mine's odds: the spawn weight of each ore in the depth band of the deepest row and in the next band.
// The weights are shown as they are stored, not as shares of their band.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/mining/mining_resource_type.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text/text.h"
#include "platform/scene/component.h"
#include "ui/ui_popup.h"

namespace Games {

struct MiningSpawnLevelConfig;

// One ore row: its icon and name, and its weight now and in the next band.
class MiningRarityElementUI : public engine::Component {
 public:
  engine::Ref<engine::Text> currentRateText;
  engine::Ref<engine::Text> nextRateText;
  engine::Ref<engine::Text> nameRateText;
  engine::Ref<engine::Image> rarityImage;

  void Show(MiningResourceType resourceType, const std::string& current, const std::string& next);
};

class MiningRarityPopup : public Korvex::Core::UI::UIPopup<MiningRarityPopup> {
 public:
  static constexpr std::array<MiningResourceType, 3> ResourceDisplayOrder{
      MiningResourceType::Bronze, MiningResourceType::Silver, MiningResourceType::Gold};

  engine::Ref<engine::Text> currentLevelText;
  engine::Ref<engine::Text> nextLevelText;
  engine::Ref<engine::Button> closeButton;
  std::vector<engine::Ref<MiningRarityElementUI>> rarityElementUIList;

  void Init() { Show(); }
  void Show();
  // The sum of the non-negative weights of the band's resource-block entries of that resource.
  static int GetResourceSpawnWeight(const MiningSpawnLevelConfig* level, MiningResourceType resourceType);
  static std::string FormatDisplayWeight(int weight);

 protected:
  void Start() override;

 private:
  void OnClickCloseButton() { Close(); }
};

}  // namespace Games
