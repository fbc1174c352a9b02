// The loot-experience bar: the forge level, the experience gathered towards the next level with a short
// note of what was just added, and the experience multiplier. A tap opens the forge-level popup; a full
// bar opens it by itself once per level.
#pragma once

#include <cstdint>

#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text/text.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"
#include "ui/custom_select_views.h"

namespace Games {

class ExperienceUI : public engine::Component {
 public:
  engine::Ref<engine::Button> levelButton;
  engine::Ref<engine::Text> levelRarityText;
  engine::Ref<engine::Text> lootExpText;
  // May be absent.
  engine::Ref<engine::Text> boostAmountText;
  engine::Ref<engine::Image> lootExpImage;
  // The level-up shine; may be absent.
  engine::Ref<Korvex::Core::UI::CustomSelectViews> customSelectViews;

  void UpdateUI();
  void RefreshLevelUpShine();
  void RefreshBoostAmountDisplay();
  void RefreshBoostAmountDisplay(bool hasAnyBoostActive, float finalExpMultiplier);
  void OnUpdateLevel(int level);
  void OnUpdateLootExp(int exp);
  void TryAutoOpenLevelRarityPopup();
  void OnClickLevelButton();
  int PendingExp() const { return _pendingExp; }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnGameInitializeStarted();
  void ReadLootExp();
  void ShowBar();
  engine::Routine ClearPendingAfter(double seconds);

  int64_t _lootExpCurrent = 0;
  int64_t _lootExpLevelUp = 0;
  int _pendingExp = 0;
  engine::RoutineHandle _clearHandle;
  bool _hasAutoOpenedForCurrentLevel = false;
};

}  // namespace Games
