// The mine: a full-screen popup that owns the mining session while it is open. Its Init begins the
// session (the fight stops, the shaft is shown and rebuilt); closing it, or disabling it any other way,
// ends the session it began (the campaign restarts at its saved stage). It shows the shaft's picture,
// which takes taps, the deepest row with the progress through its depth band, the collected ores and the
// tool bar. The wing tab opens it:
//   MiningPopup::OpenViewAsync([](MiningPopup& popup) { popup.Init(); });
#pragma once

#include <array>
#include <vector>

#include "game/mining/mining_resource_type.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/raw_image.h"
#include "platform/canvas/text/text.h"
#include "platform/scene/component.h"
#include "ui/ui_popup.h"

namespace Games {

class MineWorldFrameUI;

// One ore counter.
class ResourcesItemElementUI : public engine::Component {
 public:
  engine::Ref<engine::Image> iconImage;
  engine::Ref<engine::Text> countText;

  MiningResourceType ResourceType() const { return _resourceType; }
  void Init(MiningResourceType resourceType, int amount);
  void Refresh(int amount);

 protected:
  void Awake() override;

 private:
  MiningResourceType _resourceType = MiningResourceType::Bronze;
};

class MiningPopup : public Korvex::Core::UI::UIPopup<MiningPopup> {
 public:
  static constexpr std::array<MiningResourceType, 3> ResourceDisplayOrder{
      MiningResourceType::Bronze, MiningResourceType::Silver, MiningResourceType::Gold};
  static constexpr const char* BusyMessage = " IsBusy !";

  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> rarityButton;
  engine::Ref<engine::Image> depthFilldeImage;
  engine::Ref<engine::Text> currentLevelText;
  engine::Ref<engine::Text> mineLevelText;
  engine::Ref<MineWorldFrameUI> mineWorldFrameUI;
  engine::Ref<engine::RawImage> miningRenderImage;
  std::vector<engine::Ref<ResourcesItemElementUI>> resourcesItemElementUIs;

  bool IsBusy() const;
  bool SessionStartedByThisPopup() const { return _sessionStartedByThisPopup; }

  void Init();
  void RefreshView();
  void RefreshResources();
  void OnResourceCollected(MiningResourceType resourceType, int amount);
  void BeginMiningSession();
  void EndMiningSessionIfNeeded();
  void BindMiningRenderTexture();
  void BindResourceItems();
  void EnsureMiningRenderInput();
  void OnClickCloseButton();
  void OnClickRarityButton();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void FindToolBar();
  void FindRenderImage();

  bool _sessionStartedByThisPopup = false;
};

}  // namespace Games
