// The summon odds popup: the rarity odds of the current pet summon level beside those of the next one (the
// same level twice at the last).
#pragma once

#include <string_view>
#include <vector>

#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text/text.h"
#include "platform/scene/component.h"
#include "ui/ui_popup.h"

namespace Games {

class PetDataSave;

// One odds row: the rarity's border and its chance now and at the next level.
class PetRarityElementUI : public engine::Component {
 public:
  engine::Ref<engine::Image> backGroundImage;
  engine::Ref<engine::Text> CurrentRateText;
  engine::Ref<engine::Text> NextRateText;

  void Show(std::string_view backgroundSprite, std::string_view current, std::string_view next);
};

class PetRarityInfoPopup : public Korvex::Core::UI::UIPopup<PetRarityInfoPopup> {
 public:
  engine::Ref<engine::Text> currentLevelText;
  engine::Ref<engine::Text> nextLevelText;
  engine::Ref<engine::Button> closeButton;
  std::vector<engine::Ref<PetRarityElementUI>> rarityElementUIList;

  static Games::PetDataSave& PetDataSave();
  static int CurrentLevel();

  void Init() { Show(); }
  // Rows past the odds of either level keep what they showed.
  void Show();

 protected:
  void Start() override;

 private:
  void OnClickCloseButton() { Close(); }
};

}  // namespace Games
