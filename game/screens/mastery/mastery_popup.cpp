/*
 * Shows the masteries as cards and passes unlocks and upgrades to the MasteryManager. RefreshCards
 * copies the manager's view data into the cards; a tap runs through the card's callback to
 * OnCardSelected, which opens the detail panel, and the panel reads fresh view data for its own
 * _type. After a successful unlock or upgrade the view concerned redraws itself, and the signals
 * redraw it for changes made elsewhere. Without a manager the refreshes leave the views as they
 * are.
 */
#include "game/screens/mastery/mastery_popup.h"

#include <string>

#include <fmt/format.h>

#include "game/data/signals/game_signal.h"
#include "platform/render/sprites.h"
#include "platform/scene/object.h"
#include "platform/text/text_format.h"

namespace Games {

namespace {

MasteryManager* Manager() { return MasteryManager::Existing(); }

// An empty name keeps the sprite that is there; otherwise the image is also enabled, in case it
// was switched off.
void SetIcon(engine::Image* image, const std::string& icon) {
  if (!image || icon.empty()) return;
  image->SetSprite(engine::render::Sprites::Get(icon));
  image->SetEnabled(true);
}

}  // namespace

// Cards.

void MasteryCardElementUI::Awake() {
  if (myButton) myButton->OnClick().Add(this, &MasteryCardElementUI::OnClickButton);
}

void MasteryCardElementUI::Init(std::optional<MasteryViewData> viewData,
                                std::function<void(MasteryType)> onSelected) {
  _viewData = std::move(viewData);
  // This path leaves _onSelected as it was, perhaps set by an earlier binding, so OnClickButton
  // tests _viewData as well.
  if (!_viewData) {
    if (nameText) nameText->SetValue("");
    if (UnlockedAreaObj) UnlockedAreaObj->SetActive(false);
    if (LockedAreaObj) LockedAreaObj->SetActive(true);
    return;
  }
  _onSelected = std::move(onSelected);
  Refresh(*_viewData);
}

void MasteryCardElementUI::Refresh(const MasteryViewData& viewData) {
  if (levelText) levelText->SetValue(fmt::format("Lv.{}", viewData.CurrentLevel));
  if (nameText) nameText->SetValue(viewData.DisplayName);
  SetIcon(iconImage.Get(), viewData.Icon);
  if (UnlockedAreaObj) UnlockedAreaObj->SetActive(viewData.IsUnlocked);
  if (LockedAreaObj) LockedAreaObj->SetActive(!viewData.IsUnlocked);
}

void MasteryCardElementUI::OnClickButton() {
  if (_viewData && _onSelected) _onSelected(_viewData->Type);
}

// Detail panel.

void MasteryDetailPopup::Awake() {
  if (upgradeButton) upgradeButton->onClick.Add(this, &MasteryDetailPopup::OnClickUpgradeButton);
  if (closeButton) closeButton->OnClick().Add(this, &MasteryDetailPopup::Hide);
  // Stays subscribed until OnDestroy, so the signal also arrives while the panel is hidden;
  // OnMasteryRefresh then skips the work, and Show redraws before the panel appears.
  GameSignal::UI::Mastery::OnRefresh.Add(this, &MasteryDetailPopup::OnMasteryRefresh);
}

void MasteryDetailPopup::OnDestroy() {
  GameSignal::UI::Mastery::OnRefresh.Remove(this, &MasteryDetailPopup::OnMasteryRefresh);
}

void MasteryDetailPopup::Show(MasteryType type) {
  _type = type;
  if (progressText) progressText->SetValue("");
  RefreshView();
  Owner().SetActive(true);
}

void MasteryDetailPopup::Hide() { Owner().SetActive(false); }

void MasteryDetailPopup::OnMasteryRefresh() {
  if (Owner().ActiveInHierarchy()) RefreshView();
}

void MasteryDetailPopup::RefreshView() {
  MasteryManager* manager = Manager();
  if (!manager) return;
  const MasteryViewData view = manager->GetViewData(_type);
  const SOMasteryGameData* config = SOMasteryGameData::Instance();
  const SOMasteryEntry* entry = config ? config->GetEntry(_type) : nullptr;

  if (masteryNameText) masteryNameText->SetValue(view.DisplayName);
  if (descriptionText) descriptionText->SetValue(view.Description);
  if (levelText) levelText->SetValue(fmt::format("Lv.{}", view.CurrentLevel));
  SetIcon(iconImage.Get(), view.Icon);
  if (costUpgradeText && entry) {
    // The currency's enum value is the index into costSprites; a value past the end or a null
    // entry leaves the icon unchanged.
    const auto currency = static_cast<size_t>(entry->CurrencyType);
    if (currency < costSprites.size() && costSprites[currency])
      costUpgradeText->SetSprites({costSprites[currency]});
  }

  // Tested before IsUnlocked, so a mastery at its last level shows MAX instead of a next value and
  // a cost.
  if (view.IsMaxLevel) {
    // The progress keeps the step into the last level.
    if (costUpgradeText) costUpgradeText->SetValue("MAX");
    if (upgradeButton) upgradeButton->SetIsSelect(false);
  } else if (view.IsUnlocked) {
    // Uses the entry's own format; without an entry, or when that gives an empty text, at most two
    // decimals are shown: 2.5 gives "2.5" and 2 gives "2".
    auto format = [entry](float value) {
      std::string text = entry ? entry->FormatEffectValue(value) : "";
      return text.empty() ? engine::Format("{0:0.##}", value) : text;
    };
    if (progressText) progressText->SetValue(format(view.CurrentValue) + " → " + format(view.NextValue));
    if (costUpgradeText) costUpgradeText->SetValue(fmt::format("<sprite index=0>{}", view.UpgradeCost));
    if (upgradeButton) upgradeButton->SetIsSelect(view.CanUpgrade);
  } else {
    if (costUpgradeText) costUpgradeText->SetValue("Locked");
    if (progressText) progressText->SetValue("");
    if (upgradeButton) upgradeButton->SetIsSelect(false);
  }
}

void MasteryDetailPopup::OnClickUpgradeButton() {
  MasteryManager* manager = Manager();
  if (manager && manager->TryUpgrade(_type)) RefreshView();
}

// Popup.

void MasteryPopup::Awake() {
  // The override replaces the popup base's version, which therefore has to be called explicitly,
  // as in OnEnable and OnDisable.
  UIPopup<MasteryPopup>::Awake();
  if (closeButton) closeButton->OnClick().Add(this, &MasteryPopup::OnClickCloseButton);
  if (unlockButton) unlockButton->onClick.Add(this, &MasteryPopup::OnClickUnlockButton);
}

void MasteryPopup::OnEnable() {
  UIPopup<MasteryPopup>::OnEnable();
  GameSignal::UI::Mastery::OnRefresh.Add(this, &MasteryPopup::RefreshCards);
  GameSignal::Game::Mastery::OnMasteryDataChanged.Add(this, &MasteryPopup::RefreshCards);
}

void MasteryPopup::OnDisable() {
  UIPopup<MasteryPopup>::OnDisable();
  GameSignal::UI::Mastery::OnRefresh.Remove(this, &MasteryPopup::RefreshCards);
  GameSignal::Game::Mastery::OnMasteryDataChanged.Remove(this, &MasteryPopup::RefreshCards);
}

void MasteryPopup::RefreshCards() {
  MasteryManager* manager = Manager();
  if (!manager) return;
  // Cleared first, so that without the mastery table no types stay bound and the cards become
  // empty.
  _boundTypes.clear();
  if (const SOMasteryGameData* config = SOMasteryGameData::Instance()) _boundTypes = config->GetAllTypes();
  // Cards and types pair up by index: with 3 types and 5 cards, cards 0 to 2 are bound and cards 3
  // and 4 show their locked area. Types beyond the last card are not shown.
  for (size_t i = 0; i < masteryCardElementUIs.size(); ++i) {
    MasteryCardElementUI* card = masteryCardElementUIs[i].Get();
    if (!card) continue;
    if (i < _boundTypes.size())
      card->Init(manager->GetViewData(_boundTypes[i]),
                 [self = engine::Ref<MasteryPopup>(this)](MasteryType type) {
                   if (self) self->OnCardSelected(type);
                 });
    else
      card->Init(std::nullopt, {});
  }
  RefreshUnlockButton();
}

void MasteryPopup::RefreshUnlockButton() {
  MasteryManager* manager = Manager();
  if (!unlockButton || !manager) return;
  const bool shown = manager->HasLockedMastery();
  unlockButton->Owner().SetActive(shown);
  // With nothing left to unlock the button is hidden, so its cost and state are not asked for.
  if (!shown) return;
  if (costUnlockText)
    costUnlockText->SetValue(fmt::format("<sprite index=0>{}", manager->GetNextUnlockCost()));
  unlockButton->SetIsSelect(manager->CanUnlockNext());
}

void MasteryPopup::OnClickUnlockButton() {
  MasteryManager* manager = Manager();
  if (manager && manager->TryUnlockNext()) RefreshCards();
}

void MasteryPopup::OnCardSelected(MasteryType type) {
  MasteryManager* manager = Manager();
  // A locked mastery's card still reports its tap, since its view data is set; the panel opens
  // only for an unlocked one.
  if (masteryDetailPopup && manager && manager->IsUnlocked(type)) masteryDetailPopup->Show(type);
}

}  // namespace Games
