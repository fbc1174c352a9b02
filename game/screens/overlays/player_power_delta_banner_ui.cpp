/*
 * Shows a short banner when a power change is signalled, then hides it after a delay. It listens
 * only while enabled, and being enabled or disabled also clears a banner left over from before.
 * One routine handle tracks the pending hide, so a newer change replaces the older timer.
 */
#include "game/screens/overlays/player_power_delta_banner_ui.h"

#include "game/data/signals/game_signal.h"
#include "game/data/utils/string_utils.h"

namespace Games {

namespace {
// Red, green and blue 167, 233, 64 and 255, 73, 73, opaque.
constexpr engine::Color kGain{167 / 255.0f, 233 / 255.0f, 64 / 255.0f};
constexpr engine::Color kLoss{1, 73 / 255.0f, 73 / 255.0f};
}  // namespace

void PlayerPowerDeltaBannerUI::Awake() { HideImmediate(); }

void PlayerPowerDeltaBannerUI::OnEnable() {
  GameSignal::Game::Power::OnPowerChanged.Add(this, &PlayerPowerDeltaBannerUI::OnPowerChanged);
  HideImmediate();
}

void PlayerPowerDeltaBannerUI::OnDisable() {
  GameSignal::Game::Power::OnPowerChanged.Remove(this, &PlayerPowerDeltaBannerUI::OnPowerChanged);
  HideImmediate();
}

void PlayerPowerDeltaBannerUI::OnPowerChanged(int, int delta, bool showBanner) {
  if (delta == 0 || !showBanner || !deltaText) return;
  // The money format keeps the minus sign of a loss.
  const std::string amount = Scripts::Utils::Extension::StringUtils::FormatMoney(delta);
  // A gain gets its plus sign here, while a loss already carries its minus sign.
  deltaText->SetValue(delta > 0 ? "<sprite index=0>+" + amount : "<sprite index=0>" + amount);
  deltaText->SetColor(delta > 0 ? kGain : kLoss);
  if (engine::Object* banner = deltaTextObj.Get()) banner->SetActive(true);
  // Stops the earlier timer, which would otherwise cut the new banner short: with 1.5 seconds,
  // changes at 0 and 1 second hide it at 2.5, not at 1.5.
  StopRoutine(_hideCts);
  _hideCts = StartRoutine(HideAfterDelay());
}

void PlayerPowerDeltaBannerUI::HideImmediate() {
  StopRoutine(_hideCts);
  if (engine::Object* banner = deltaTextObj.Get()) banner->SetActive(false);
}

engine::Routine PlayerPowerDeltaBannerUI::HideAfterDelay() {
  co_await engine::WaitRealtime(displayDuration);
  if (engine::Object* banner = deltaTextObj.Get()) banner->SetActive(false);
}

}  // namespace Games
