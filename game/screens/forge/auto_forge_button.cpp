/*
 * Keeps the auto-forge button's visibility, selected look and bobbing hand in line with the forge
 * level and the saved on/off state. Signals heard while enabled lead to ViewMyButton, which
 * rebuilds the look from current data. A click opens the popup, or shows a toast while the level
 * is too low.
 */
#include "game/screens/forge/auto_forge_button.h"

#include "game/data/forge/forge_controller.h"
#include "game/data/forge/so_rarity_config_data.h"
#include "game/data/signals/game_signal.h"
#include "game/screens/forge/auto_forge_popup.h"
#include "platform/animation/tweens.h"
#include "ui/toast.h"

namespace Games {

namespace {
bool IsAutoForgeOn() {
  ForgeController* forge = ForgeController::Instance();
  return forge && forge->AutoForgeDataSave().IsAutoForge;
}
}  // namespace

void AutoForgeButton::Awake() {
  if (myButton) myButton->onClick.Add(this, &AutoForgeButton::OnClick);
}

void AutoForgeButton::OnEnable() {
  // Signals are not heard while disabled, so the view catches up here.
  OnUpdateLevel(SORarityConfigData::CurrentForgeLevel());
  GameSignal::Game::Forge::OnChangeAutoForge.Add(this, &AutoForgeButton::OnChangeAutoForge);
  GameSignal::Game::LevelRarity::OnUpdateLevel.Add(this, &AutoForgeButton::OnUpdateLevel);
}

void AutoForgeButton::OnDisable() {
  GameSignal::Game::Forge::OnChangeAutoForge.Remove(this, &AutoForgeButton::OnChangeAutoForge);
  GameSignal::Game::LevelRarity::OnUpdateLevel.Remove(this, &AutoForgeButton::OnUpdateLevel);
  StopHint();
}

void AutoForgeButton::OnUpdateLevel(int level) {
  ViewMyButton();
  // With the default thresholds, level 0 hides the button, level 1 shows it locked without the
  // hand, and level 2 makes it usable.
  if (tutorialHandleObject) tutorialHandleObject->SetActive(level >= _levelCanUse);
  // The component sits on a holder that stays active, so that it goes on hearing the level.
  if (myButton) myButton->Owner().SetActive(level >= _levelCanShow);
}

void AutoForgeButton::OnChangeAutoForge() { ViewMyButton(); }

void AutoForgeButton::ViewMyButton() {
  const int level = SORarityConfigData::CurrentForgeLevel();
  const bool on = IsAutoForgeOn();
  if (myButton) myButton->SetIsSelect(on || level < _levelCanUse);
  // Runs before the early returns so that the hand rests whenever no bob follows, and so that
  // repeated calls never leave two tweens moving it. It also records the rest position used below.
  StopHint();
  if (!on || level < _levelCanUse || !tutorialHandleObject) return;
  engine::RectTransform* hand = tutorialHandleObject->Rect();
  if (!hand) return;
  // From a rest height of 10 and a rise of 24, the hand swings between 10 and 34, taking 0.45 s
  // each way.
  _hint = engine::Tweens::MoveAnchoredY(*hand, _hintRest.y + hintRise, hintSeconds)
              .SetLoops(-1, engine::LoopType::Yoyo)
              .SetEase(engine::Ease::InOutSine);
}

// Back at its start and still.
void AutoForgeButton::StopHint() {
  if (_hint.IsActive()) _hint.Kill();
  if (!tutorialHandleObject || !tutorialHandleObject->Rect()) return;
  engine::RectTransform* hand = tutorialHandleObject->Rect();
  // Recorded once, before the first bob; reading it again later could take a raised position for
  // the rest.
  if (!_hasHintRest) {
    _hintRest = hand->AnchoredPosition();
    _hasHintRest = true;
  }
  hand->SetAnchoredPosition(_hintRest);
}

void AutoForgeButton::OnClick() {
  if (SORarityConfigData::CurrentForgeLevel() < _levelCanUse) {
    // Levels count from 0, so the default `_levelCanUse` of 2 reads as level 3 to the player. The
    // text is fixed and does not follow that field.
    Korvex::Core::UI::Toast::Show("Unlock at level 3", 1.3f);
    return;
  }
  AutoForgePopup::OpenViewAsync([](AutoForgePopup& popup) { popup.Init(); });
}

}  // namespace Games
