/*
 * Shows a banner with the outcome of a campaign wave and takes it down after a delay. The
 * wave-result signal leads to ShowWaveResult, which fills the text, activates the banner and
 * starts the hiding routine. _hideWaveResultCts refers to that routine, and it is stopped whenever
 * the banner is replaced or hidden at once.
 */
#include "game/screens/overlays/campaign_gameplay_ui.h"

#include <cstdint>

#include <fmt/format.h>

#include "game/data/signals/game_signal.h"
#include "game/screens/tabs/screen_manager.h"

namespace Games {

void CampaignGameplayUI::Awake() { HideWaveResultImmediate(); }

void CampaignGameplayUI::OnEnable() {
  GameSignal::Mode::OnCampaignWaveResult.Add(this, &CampaignGameplayUI::OnCampaignWaveResult);
  GameSignal::UI::OnChangeScreenView.Add(this, &CampaignGameplayUI::OnChangeScreenView);
}

void CampaignGameplayUI::OnDisable() {
  GameSignal::Mode::OnCampaignWaveResult.Remove(this, &CampaignGameplayUI::OnCampaignWaveResult);
  GameSignal::UI::OnChangeScreenView.Remove(this, &CampaignGameplayUI::OnChangeScreenView);
  HideWaveResultImmediate();
}

void CampaignGameplayUI::Show() {
  Owner().SetActive(true);
  HideWaveResultImmediate();
}

void CampaignGameplayUI::Hide() {
  HideWaveResultImmediate();
  Owner().SetActive(false);
}

void CampaignGameplayUI::OnCampaignWaveResult(bool isWin, int nextLevel, int nextWave) {
  ShowWaveResult(isWin, nextLevel, nextWave);
}

void CampaignGameplayUI::OnChangeScreenView(ScreenType screenType) {
  // Other tabs change nothing here; entering the gameplay tab reactivates the overlay and clears a
  // leftover banner.
  if (screenType == ScreenType::GamePlayScreen) Show();
}

void CampaignGameplayUI::ShowWaveResult(bool isWin, int nextLevel, int nextWave) {
  // A result that arrives on another tab is dropped, not kept for later.
  if (ScreenManager::currentScreenType() != ScreenType::GamePlayScreen || !waveResultText) return;
  const char* line = isWin ? "<color=#00E676>You won the battle!</color>\nProceeding to {0}-{1}"
                           : "<color=#FF5252>You lost the battle!</color>\nReturning to {0}-{1}";
  // The position is displayed 1-based: nextLevel 2 and nextWave 0 read as "3-1". Widening to 64
  // bits first keeps the addition from overflowing at the largest int.
  waveResultText->SetValue(fmt::format(fmt::runtime(line), int64_t{nextLevel} + 1, int64_t{nextWave} + 1));
  if (engine::Object* banner = waveResultTextObj.Get()) banner->SetActive(true);
  // Without this the previous timer would cut the new banner short: at 2 seconds, a result 1.5
  // seconds after the last would vanish after 0.5.
  StopRoutine(_hideWaveResultCts);
  _hideWaveResultCts = StartRoutine(HideWaveResultAfterDelay());
}

void CampaignGameplayUI::HideWaveResultImmediate() {
  StopRoutine(_hideWaveResultCts);
  if (engine::Object* banner = waveResultTextObj.Get()) banner->SetActive(false);
}

engine::Routine CampaignGameplayUI::HideWaveResultAfterDelay() {
  co_await engine::WaitRealtime(displayDuration);
  // Looked up only after the wait, since the banner may have been destroyed in the meantime.
  if (engine::Object* banner = waveResultTextObj.Get()) banner->SetActive(false);
}

}  // namespace Games
