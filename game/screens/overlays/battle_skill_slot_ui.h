// One slot of the skill bar: the skill's icon under a fill that shows its cooldown. A tap casts the skill
// while auto-cast is off; a tap on an empty slot opens the companion tab.
#pragma once

#include <optional>

#include "game/battle/skills/battle_skill_slot_data.h"
#include "platform/canvas/image.h"
#include "platform/scene/component.h"
#include "ui/custom_select_button.h"

namespace Games {

class BattleSkillSlotUI : public engine::Component {
 public:
  engine::Ref<Korvex::Core::UI::CustomSelectButton> myButton;
  engine::Ref<engine::Image> iconImage;
  // Its fill amount is the cooldown: 1 just after a cast, 0 when ready.
  engine::Ref<engine::Image> fillSkillImage;

  void Bind(const BattleSkillSlotData& slotData);
  void RefreshVisual();
  // An empty slot keeps its last fill.
  void RefreshCooldown();
  void OnClickCastButton();
  // Opens the companion tab for a companion or pet slot; other types do nothing.
  void HandleEmptySlot(BattleSkillType type);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::optional<BattleSkillSlotData> _slotData;
};

}  // namespace Games
