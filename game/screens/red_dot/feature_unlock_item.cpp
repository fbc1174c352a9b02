/*
 * Keeps a lock over a feature and swaps it for the feature when the rule is met. Enabling
 * refreshes the state first and then listens for forge levels only if still locked; a level update
 * runs the same refresh. The unlock path drops the listeners before it destroys the component.
 * Subclasses change the rule by overriding the virtual methods that the refresh calls.
 */
#include "game/screens/red_dot/feature_unlock_item.h"

#include <fmt/format.h>

#include "game/data/forge/so_rarity_config_data.h"
#include "game/data/signals/game_signal.h"
#include "ui/toast.h"

namespace Games {

bool FeatureUnlockItem::IsUnlocked() const {
  // With an amount of 5, level 4 stays locked and level 5 unlocks; the other rule types are never
  // met here.
  return type.featureUnlockByType == FeatureUnlockByType::ByChapter &&
         SORarityConfigData::CurrentForgeLevel() >= type.amount;
}

std::string FeatureUnlockItem::GetLockDescription() const {
  // The 0-based level 5 has five levels below it, so an amount of 5 reads as passing level 5.
  if (type.featureUnlockByType == FeatureUnlockByType::ByChapter)
    return fmt::format("Unlock after passing level {}", type.amount);
  return "Coming soon!";
}

void FeatureUnlockItem::ShowLockFeature() { Korvex::Core::UI::Toast::Show(GetLockDescription(), 1.3f); }

void FeatureUnlockItem::OnValueChange(int) { RefreshUnlockState(); }

void FeatureUnlockItem::RefreshUnlockState() {
  const bool unlocked = IsUnlocked();
  if (lockGo) lockGo->SetActive(!unlocked);
  if (disableWhenLockedGo) disableWhenLockedGo->SetActive(unlocked);
  if (!unlocked) return;
  UnsubscribeUnlockListeners();
  RemoveButtonListener();
  Destroy();
}

void FeatureUnlockItem::SubscribeUnlockListeners() {
  if (IsUnlocked()) return;
  GameSignal::Game::LevelRarity::OnUpdateLevel.Add(this, &FeatureUnlockItem::OnValueChange);
}

void FeatureUnlockItem::UnsubscribeUnlockListeners() {
  GameSignal::Game::LevelRarity::OnUpdateLevel.Remove(this, &FeatureUnlockItem::OnValueChange);
}

void FeatureUnlockItem::OnEnable() {
  RefreshUnlockState();
  SubscribeUnlockListeners();
}

void FeatureUnlockItem::Start() {
  // An item that is already unlocked gets no tap listener, since its lock is hidden.
  if (IsUnlocked()) {
    RefreshUnlockState();
    return;
  }
  if (lockFeatureBtn) lockFeatureBtn->OnClick().Add(this, &FeatureUnlockItem::ShowLockFeature);
}

void FeatureUnlockItem::OnDisable() { UnsubscribeUnlockListeners(); }

void FeatureUnlockItem::OnDestroy() {
  UnsubscribeUnlockListeners();
  RemoveButtonListener();
}

void FeatureUnlockItem::RemoveButtonListener() {
  if (lockFeatureBtn) lockFeatureBtn->OnClick().Remove(this, &FeatureUnlockItem::ShowLockFeature);
}

}  // namespace Games
