// The campaign overlay: a short won or lost banner after each campaign wave, naming the stage that comes
// next. It shows only on the gameplay tab.
#pragma once

#include "game/screens/overlays/i_gameplay_ui.h"
#include "game/screens/screen_type.h"
#include "platform/canvas/text/text.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/routine.h"

namespace Games {

class CampaignGameplayUI : public engine::Component, public IGameplayUI {
 public:
  static constexpr float DefaultDisplayDuration = 2.0f;

  engine::Ref<engine::Text> waveResultText;
  engine::Ref<engine::Object> waveResultTextObj;
  // Real seconds, unaffected by time scale and game speed.
  float displayDuration = DefaultDisplayDuration;

  void Show() override;
  void Hide() override;
  // nextLevel and nextWave are the 0-based campaign position after the wave.
  void OnCampaignWaveResult(bool isWin, int nextLevel, int nextWave);
  void OnChangeScreenView(ScreenType screenType);
  void ShowWaveResult(bool isWin, int nextLevel, int nextWave);
  void HideWaveResultImmediate();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine HideWaveResultAfterDelay();

  engine::RoutineHandle _hideWaveResultCts;
};

}  // namespace Games
