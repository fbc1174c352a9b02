/*
 * Turns a list of summon results into pooled cards and grows them in one after another. Init fills
 * the cards at scale zero and then builds one tween sequence over the active ones, so the filling
 * has to come first. The close and skip buttons share the reveal flag: while it is set either
 * press finishes the reveal, and afterwards only the close button acts. Disabling the popup kills
 * the sequence.
 */
#include "game/screens/pets/pet_summon_result_popup.h"

#include "core/kx_pool.h"
#include "game/data/pets/so_base_pet_data.h"
#include "game/screens/pets/pet_element_ui.h"
#include "platform/animation/tweens.h"
#include "platform/canvas/layout.h"
#include "platform/render/sprites.h"

namespace Games {

void PetSummonCardUI::Init(const PetSummonResult* result) {
  if (!result || !result->Config) {
    Owner().SetActive(false);
    return;
  }
  // Reactivates a card that an earlier, shorter summon left hidden.
  Owner().SetActive(true);
  if (iconImage) {
    const engine::render::Sprite* icon = engine::render::Sprites::Get(result->Config->IconUI);
    iconImage->SetSprite(icon);
    iconImage->SetEnabled(icon != nullptr);
  }
  if (rarityImage) rarityImage->SetColor(PetRarityTint(result->Config->RarityType));
  if (newText) {
    newText->Owner().SetActive(result->IsNewUnlock);
    newText->SetValue(result->IsNewUnlock ? "NEW" : "");
  }
}

void PetSummonCardUI::PrepareHidden() { GetTransform().SetLocalScale(0); }

void PetSummonCardUI::ShowImmediate() { GetTransform().SetLocalScale(1); }

void PetSummonResultPopup::Start() {
  UIPopup<PetSummonResultPopup>::Start();
  if (closeButton) closeButton->OnClick().Add(this, &PetSummonResultPopup::OnClickCloseButton);
  if (skipButton) skipButton->OnClick().Add(this, &PetSummonResultPopup::SkipReveal);
}

void PetSummonResultPopup::OnDisable() {
  UIPopup<PetSummonResultPopup>::OnDisable();
  KillReveal();
}

void PetSummonResultPopup::Init(const std::vector<PetSummonResult>& results) {
  if (results.empty()) {
    Close();
    return;
  }
  RefreshItems(results);
  PlayReveal();
}

void PetSummonResultPopup::RefreshItems(const std::vector<PetSummonResult>& results) {
  // Cards from earlier openings are reused, so only the shortfall is spawned: with 15 cards kept,
  // 35 results spawn 20 more. If the pool returns none, results past the last card are not shown.
  while (_items.size() < results.size()) {
    auto* card = Korvex::Core::KXPool::Spawn<PetSummonCardUI>(itemPrefab, itemParent.Get());
    if (!card) break;
    _items.push_back(card);
  }
  for (size_t i = 0; i < _items.size(); ++i) {
    PetSummonCardUI* card = _items[i].Get();
    if (!card) continue;
    if (i < results.size() && results[i].Config) {
      card->Init(&results[i]);
      card->PrepareHidden();
    } else {
      card->Owner().SetActive(false);
    }
  }
  if (itemParent) engine::Layout::ForceRebuild(*itemParent);
}

void PetSummonResultPopup::PlayReveal() {
  KillReveal();
  _isRevealing = true;
  _revealSequence = engine::Tweens::NewSequence();
  _revealSequence.SetUnscaled().SetLink(Owner());
  float at = 0;
  for (const engine::Ref<PetSummonCardUI>& card : _items) {
    // A hidden card takes no time slot, so the reveal has no gap. With the default timings 15
    // cards start between 0 and 0.7 s, and the last one is full size at 0.88 s.
    if (!card || !card->Owner().ActiveSelf()) continue;
    _revealSequence.Insert(
        at, engine::Tweens::Scale(card->GetTransform(), 1, revealDuration).SetEase(engine::Ease::OutBack));
    at += revealInterval;
  }
  _revealSequence.OnComplete([self = engine::Ref<PetSummonResultPopup>(this)] {
    if (self) self->CompleteReveal();
  });
}

void PetSummonResultPopup::CompleteReveal() {
  _revealSequence = {};
  _isRevealing = false;
}

void PetSummonResultPopup::SkipReveal() {
  if (!_isRevealing) return;
  // Killed first so that no running tween can still write a scale after the cards are set to full
  // size.
  _revealSequence.Kill();
  for (const engine::Ref<PetSummonCardUI>& card : _items)
    if (card && card->Owner().ActiveSelf()) card->ShowImmediate();
  _revealSequence = {};
  _isRevealing = false;
}

void PetSummonResultPopup::KillReveal() {
  _revealSequence.Kill();
  _revealSequence = {};
}

void PetSummonResultPopup::OnClickCloseButton() {
  if (_isRevealing) {
    SkipReveal();
    return;
  }
  Close();
}

}  // namespace Games
