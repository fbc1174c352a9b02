// Flashes the change of the player's power, green for a gain and red for a loss.
#pragma once

#include "platform/canvas/text/text.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/routine.h"

namespace Games {

class PlayerPowerDeltaBannerUI : public engine::Component {
 public:
  engine::Ref<engine::Text> deltaText;
  engine::Ref<engine::Object> deltaTextObj;
  // Real seconds.
  float displayDuration = 1.5f;

  // Ignores a change of 0 and one that asks for no banner.
  void OnPowerChanged(int currentPower, int delta, bool showBanner);
  void HideImmediate();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine HideAfterDelay();

  engine::RoutineHandle _hideCts;
};

}  // namespace Games
