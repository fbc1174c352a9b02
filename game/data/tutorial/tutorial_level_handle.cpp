/*
 * Judges the entries against the current forge level; if one is pending, the shared mark shows and
 * the button is listened to. A press completes the open entries, and a level signal starts the
 * check again.
 */
#include "game/data/tutorial/tutorial_level_handle.h"

#include <algorithm>

#include "game/data/forge/so_rarity_config_data.h"
#include "game/data/signals/game_signal.h"

namespace Games::Scripts::Tutorial {

bool TutorialLevelHandle::IsPendingEntry(const LevelTutorialEntry* entry, int currentLevel) {
  // The unlock level is inclusive: with 3, level 2 is not pending and level 3 is.
  if (!entry || !entry->tutorialData || currentLevel < entry->unlockLevel) return false;
  return !entry->tutorialData->IsComplete();
}

int TutorialLevelHandle::GetCurrentLevelRarity() { return SORarityConfigData::CurrentForgeLevel(); }

bool TutorialLevelHandle::HasPendingTutorial() const {
  if (tutorialLevels.empty()) return false;
  const int level = GetCurrentLevelRarity();
  return std::any_of(tutorialLevels.begin(), tutorialLevels.end(),
                     [level](const LevelTutorialEntry& entry) { return IsPendingEntry(&entry, level); });
}

void TutorialLevelHandle::RefreshTutorialView() {
  const bool pending = HasPendingTutorial();
  TutorialUI* mark = tutorialUI.Get();
  if (pending) {
    if (mark) mark->Show();
    StartListenClick();
  } else {
    if (mark) mark->Hide();
    StopListenClick();
  }
}

void TutorialLevelHandle::HandleButtonClick() {
  // Asked again at the press, since the entries may have been completed elsewhere after the last
  // refresh.
  if (!HasPendingTutorial()) return;
  // With unlock levels 3 and 5 at level 4, only the first completes; the mark returns when level 5
  // is signalled.
  CompleteUnlockedTutorials();
  if (TutorialUI* mark = tutorialUI.Get()) mark->Hide();
  StopListenClick();
}

void TutorialLevelHandle::CompleteUnlockedTutorials() {
  // Read once, so handlers run by SetComplete cannot change the level used for later entries.
  const int level = GetCurrentLevelRarity();
  for (const LevelTutorialEntry& entry : tutorialLevels)
    if (IsPendingEntry(&entry, level)) entry.tutorialData->SetComplete();
}

void TutorialLevelHandle::OnEnable() {
  GameSignal::Game::LevelRarity::OnUpdateLevel.Add(this, &TutorialLevelHandle::OnUpdateLevel);
  RefreshTutorialView();
}

void TutorialLevelHandle::OnDisable() {
  GameSignal::Game::LevelRarity::OnUpdateLevel.Remove(this, &TutorialLevelHandle::OnUpdateLevel);
  StopListenClick();
}

// The payload is ignored; the refresh reads the level from the forge data itself.
void TutorialLevelHandle::OnUpdateLevel(int /*level*/) { RefreshTutorialView(); }

void TutorialLevelHandle::StartListenClick() {
  engine::Button* target = button.Get();
  if (_isListening || !target) return;
  target->OnClick().Add(this, &TutorialLevelHandle::HandleButtonClick);
  _isListening = true;
}

void TutorialLevelHandle::StopListenClick() {
  engine::Button* target = button.Get();
  if (!_isListening || !target) return;
  target->OnClick().Remove(this, &TutorialLevelHandle::HandleButtonClick);
  _isListening = false;
}

}  // namespace Games::Scripts::Tutorial
