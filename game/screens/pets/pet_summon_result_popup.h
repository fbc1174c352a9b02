// The summon result popup: one card per summoned pet, revealed one after another (each grows from nothing
// with a small overshoot), with a skip. During the reveal the close button only skips; once every card
// shows it closes. The cards are pooled and kept across openings; surplus cards hide.
#pragma once

#include <vector>

#include "game/battle/pet_summon_result.h"
#include "platform/animation/tween.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text/text.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"
#include "ui/ui_popup.h"

namespace Games {

// One summoned card: the pet's icon on its rarity tint, and "NEW" when the card unlocked the pet.
class PetSummonCardUI : public engine::Component {
 public:
  engine::Ref<engine::Image> iconImage;
  engine::Ref<engine::Image> rarityImage;
  // May be absent.
  engine::Ref<engine::Text> newText;

  // Without a result or configuration the card hides itself.
  void Init(const PetSummonResult* result);
  void PrepareHidden();
  void ShowImmediate();
};

class PetSummonResultPopup : public Korvex::Core::UI::UIPopup<PetSummonResultPopup> {
 public:
  engine::Ref<engine::Button> closeButton;
  // May be absent.
  engine::Ref<engine::Button> skipButton;
  // The card template, spawned from the pool under itemParent.
  const engine::Template* itemPrefab = nullptr;
  engine::Ref<engine::Object> itemParent;
  float revealDuration = 0.18f;
  float revealInterval = 0.05f;

  // An empty list closes the popup at once.
  void Init(const std::vector<PetSummonResult>& results);
  void RefreshItems(const std::vector<PetSummonResult>& results);
  void PlayReveal();
  void SkipReveal();
  void KillReveal();
  bool IsRevealing() const { return _isRevealing; }
  const std::vector<engine::Ref<PetSummonCardUI>>& Items() const { return _items; }

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  void OnClickCloseButton();
  void CompleteReveal();

  std::vector<engine::Ref<PetSummonCardUI>> _items;
  engine::Sequence _revealSequence;
  bool _isRevealing = false;
};

}  // namespace Games
