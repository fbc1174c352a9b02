/*
 * Runs an endless timer routine that launches the chest every interval, and two tween sequences,
 * one for the flight and one for the bobbing. Enabling the component or a level change restarts
 * the timer through TryUse if the level allows it. A tap stops the timer and the flight and hands
 * control to the popup, whose closing callback starts the timer again. The routine and sequence
 * handles are members so that a new start can cancel the run before it.
 */
#include "game/screens/rewarded_chest/rewarded_chest_ui.h"

#include "game/data/forge/so_rarity_config_data.h"
#include "game/data/signals/game_signal.h"
#include "game/screens/rewarded_chest/rewarded_chest_popup.h"
#include "platform/animation/tweens.h"
#include "platform/scene/rect_transform.h"

namespace Games {

int RewardedChestUI::_currentLevel() { return SORarityConfigData::CurrentForgeLevel(); }

void RewardedChestUI::Awake() {
  if (chestButton) chestButton->OnClick().Add(this, &RewardedChestUI::OnClickChestButton);
  HideChest();
}

void RewardedChestUI::OnEnable() {
  TryUse();
  GameSignal::Game::LevelRarity::OnUpdateLevel.Add(this, &RewardedChestUI::OnUpdateLevel);
}

void RewardedChestUI::OnDisable() {
  GameSignal::Game::LevelRarity::OnUpdateLevel.Remove(this, &RewardedChestUI::OnUpdateLevel);
  StopSpawnRoutine();
  KillFlySequence();
  HideChest();
}

void RewardedChestUI::OnUpdateLevel(int) { TryUse(); }

void RewardedChestUI::TryUse() {
  // With levelUnlock at 1, level 1 fails the test 1 < 1 and level 2 is the first to pass. A failed
  // test leaves a timer that is already running untouched.
  if (!CanUse()) return;
  HideChest();
  StartSpawnRoutine();
}

void RewardedChestUI::StartSpawnRoutine() {
  // Without this stop, a level change during the wait would leave two routines running, each
  // launching its own flights.
  StopSpawnRoutine();
  _spawnRoutine = StartRoutine(SpawnRoutine());
}

void RewardedChestUI::StopSpawnRoutine() { StopRoutine(_spawnRoutine); }

void RewardedChestUI::OnClickChestButton() {
  StopSpawnRoutine();
  KillFlySequence();
  HideChest();
  // The popup can outlive this component, so the callback tests the reference before using it.
  RewardedChestPopup::OpenViewAsync([self = engine::Ref<RewardedChestUI>(this)](RewardedChestPopup& popup) {
    popup.Init([self] {
      if (self) self->RestartSpawnAfterPopupClosed();
    });
  });
}

void RewardedChestUI::RestartSpawnAfterPopupClosed() {
  // If the component is disabled by now, nothing starts here; OnEnable starts the timer when it
  // comes back.
  if (IsActiveAndEnabled()) StartSpawnRoutine();
}

void RewardedChestUI::Hide() {
  KillFlySequence();
  HideChest();
}

engine::Routine RewardedChestUI::SpawnRoutine() {
  for (;;) {
    // The wait comes first, so the first chest appears a whole interval after the start, not at
    // once.
    co_await engine::WaitRealtime(spawnIntervalSeconds);
    if (!IsActiveAndEnabled()) co_return;
    // A flight starts every interval, whether or not the last one has ended.
    PlayFlySequence();
  }
}

void RewardedChestUI::PlayFlySequence() {
  if (!chestParent || !startPosition || !endPosition) return;
  // A flight longer than the interval is cut short here: at 70 seconds against 60, the next one
  // begins from the start position.
  KillFlySequence();
  ResetFloatRoot();
  engine::Transform& chest = chestParent->GetTransform();
  chest.SetPosition(startPosition->GetTransform().Position());
  chestParent->SetActive(true);
  PlayFloatSequence();

  // Each leg takes half the flight: 10 seconds give 5 out and 5 back.
  const float half = flyDurationSeconds / 2;
  _flySequence = engine::Tweens::NewSequence();
  _flySequence.SetUnscaled().SetLink(Owner());
  _flySequence.Append(engine::Tweens::Move(chest, endPosition->GetTransform().Position(), half)
                          .SetEase(engine::Ease::Linear));
  _flySequence.Append(engine::Tweens::Move(chest, startPosition->GetTransform().Position(), half)
                          .SetEase(engine::Ease::Linear));
  _flySequence.OnComplete([self = engine::Ref<RewardedChestUI>(this)] {
    if (self) self->HideChest();
  });
}

void RewardedChestUI::PlayFloatSequence() {
  if (!chestFloatRoot || !chestFloatRoot->Rect()) return;
  KillFloatSequence();
  engine::RectTransform& root = *chestFloatRoot->Rect();
  // Starting at the low end lets the yoyo swing evenly around zero: with an amplitude of 36 it
  // goes from -36 to 36 in 1.6 seconds and back in the next 1.6.
  root.SetAnchoredPosition({0, -floatAmplitude});
  root.SetLocalRotation(-tiltAngle);
  _floatSequence = engine::Tweens::NewSequence();
  _floatSequence.SetUnscaled().SetLink(Owner());
  _floatSequence.Join(engine::Tweens::MoveAnchoredY(root, floatAmplitude, floatCycleSeconds)
                          .SetEase(engine::Ease::InOutSine)
                          .SetLoops(-1, engine::LoopType::Yoyo));
  _floatSequence.Join(engine::Tweens::RotateLocal(root, tiltAngle, tiltCycleSeconds)
                          .SetEase(engine::Ease::InOutSine)
                          .SetLoops(-1, engine::LoopType::Yoyo));
}

void RewardedChestUI::HideChest() {
  // The endless bobbing has to end before the reset, or its next step would overwrite the zeroed
  // position and rotation.
  KillFloatSequence();
  ResetFloatRoot();
  if (chestParent) chestParent->SetActive(false);
}

void RewardedChestUI::ResetFloatRoot() {
  if (!chestFloatRoot || !chestFloatRoot->Rect()) return;
  chestFloatRoot->Rect()->SetAnchoredPosition({0, 0});
  chestFloatRoot->Rect()->SetLocalRotation(0);
}

void RewardedChestUI::KillFlySequence() {
  if (_flySequence.IsActive()) _flySequence.Kill();
  _flySequence = {};
}

void RewardedChestUI::KillFloatSequence() {
  if (_floatSequence.IsActive()) _floatSequence.Kill();
  _floatSequence = {};
}

}  // namespace Games
