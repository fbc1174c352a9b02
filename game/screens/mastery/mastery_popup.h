// The mastery popup: one card per mastery of the mastery table, the button that unlocks the next locked
// mastery for gems, and a detail panel inside the popup that upgrades an unlocked mastery a level at a
// time. Every rule belongs to the MasteryManager; these views show its view data and call it.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/data/mastery/mastery_manager.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text/text.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "ui/custom_select_button.h"
#include "ui/ui_popup.h"

namespace Games {

class MasteryCardElementUI : public engine::Component {
 public:
  engine::Ref<engine::Text> levelText;
  // The mastery's name, locked or not; may be absent.
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Image> iconImage;
  engine::Ref<engine::Object> UnlockedAreaObj;
  engine::Ref<engine::Object> LockedAreaObj;
  engine::Ref<engine::Button> myButton;

  // Without view data the card shows its locked area and ignores presses.
  void Init(std::optional<MasteryViewData> viewData, std::function<void(MasteryType)> onSelected);
  void Refresh(const MasteryViewData& viewData);
  const std::optional<MasteryViewData>& ViewData() const { return _viewData; }

 protected:
  void Awake() override;

 private:
  void OnClickButton();

  std::optional<MasteryViewData> _viewData;
  std::function<void(MasteryType)> _onSelected;
};

// Shown and hidden by itself, inside the popup; it stays as it was left when the popup opens again.
class MasteryDetailPopup : public engine::Component {
 public:
  engine::Ref<engine::Text> masteryNameText;
  engine::Ref<engine::Text> descriptionText;
  engine::Ref<engine::Text> progressText;
  engine::Ref<engine::Text> costUpgradeText;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Image> iconImage;
  engine::Ref<Korvex::Core::UI::CustomSelectButton> upgradeButton;
  engine::Ref<engine::Button> closeButton;
  // The icon of the cost text for each upgrade currency, by MasteryCurrencyType.
  std::vector<const engine::render::Sprite*> costSprites;

  // Empties the progress first, so that a mastery at its last level never shows another's progress.
  void Show(MasteryType type);
  void Hide();
  void RefreshView();
  void OnMasteryRefresh();
  MasteryType Type() const { return _type; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnClickUpgradeButton();

  MasteryType _type = MasteryType::AutoLootSpeed;
};

class MasteryPopup : public Korvex::Core::UI::UIPopup<MasteryPopup> {
 public:
  engine::Ref<engine::Button> closeButton;
  engine::Ref<Korvex::Core::UI::CustomSelectButton> unlockButton;
  engine::Ref<engine::Text> costUnlockText;
  std::vector<engine::Ref<MasteryCardElementUI>> masteryCardElementUIs;
  engine::Ref<MasteryDetailPopup> masteryDetailPopup;

  void Init() { RefreshCards(); }
  void RefreshCards();
  const std::vector<MasteryType>& BoundTypes() const { return _boundTypes; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RefreshUnlockButton();
  void OnClickUnlockButton();
  void OnCardSelected(MasteryType type);
  void OnClickCloseButton() { Close(); }

  std::vector<MasteryType> _boundTypes;
};

}  // namespace Games
