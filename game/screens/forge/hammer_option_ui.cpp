/*
 * Lets the player pick the auto-forge batch size from options unlocked by a mastery. Load fills
 * each option from the mastery data and passes it a callback; a tap on an unlocked option goes
 * through OnSelect, which stores the number, reloads the labels and closes the panel. The stored
 * number lives in the forge controller's save, not here.
 */
#include "game/screens/forge/hammer_option_ui.h"

#include <fmt/format.h>

#include "game/data/forge/forge_controller.h"
#include "game/data/mastery/mastery_manager.h"
#include "ui/toast.h"

namespace Games {

namespace {
// "{0}  <sprite index=0>" (two spaces); a whole number prints without decimals.
std::string HammerText(float number) { return fmt::format("{}  <sprite index=0>", number); }
}  // namespace

void HammerOptionElementUI::Start() {
  if (mySelectButton) mySelectButton->onClick.Add(this, &HammerOptionElementUI::OnClick);
}

// Runs again at each Load and replaces the number, the lock and the callback together. The
// selected look means unlocked here.
void HammerOptionElementUI::Init(float hammerNumber, bool isLocked, std::function<void(float)> onSelect) {
  if (hammerCountText) hammerCountText->SetValue(HammerText(hammerNumber));
  _hammerNumber = hammerNumber;
  _isLocked = isLocked;
  _onSelect = std::move(onSelect);
  if (mySelectButton) mySelectButton->SetIsSelect(!isLocked);
}

void HammerOptionElementUI::OnClick() {
  if (_isLocked) {
    Korvex::Core::UI::Toast::Show("Upgrade Mastery to unlock", 1.3f);
    return;
  }
  if (_onSelect) _onSelect(_hammerNumber);
}

void HammerOptionUI::Start() {
  if (hammerCountButton) hammerCountButton->onClick.Add(this, &HammerOptionUI::OnClickHammerCountButton);
  if (closeButton) closeButton->OnClick().Add(this, &HammerOptionUI::OnCloseButton);
  if (bgCloseButton) bgCloseButton->OnClick().Add(this, &HammerOptionUI::OnCloseButton);
}

void HammerOptionUI::Init() {
  // The panel starts closed, but the labels outside it still need the current number.
  Close();
  Load();
}

void HammerOptionUI::OnClickHammerCountButton() {
  if (hammerCountButton) hammerCountButton->SetIsSelect(true);
  if (hammerOptionPanelObj) hammerOptionPanelObj->SetActive(true);
  // Refreshed at each opening, because the mastery level may have risen since the last one.
  Load();
}

void HammerOptionUI::Close() {
  if (hammerCountButton) hammerCountButton->SetIsSelect(false);
  if (hammerOptionPanelObj) hammerOptionPanelObj->SetActive(false);
}

void HammerOptionUI::Load() {
  MasteryManager* mastery = MasteryManager::Instance();
  ForgeController* forge = ForgeController::Instance();
  if (!mastery || !forge) return;
  // The index of an option is its mastery level. With CurrentLevel 2 and MaxLevel 4, options 0 to
  // 2 can be chosen, 3 and 4 are shown locked, and 5 onwards are hidden.
  const MasteryViewData view = mastery->GetViewData(MasteryType::AutoLootSpeed);
  const int count = static_cast<int>(hammerOptionElementUIs.size());
  for (int i = 0; i < count; ++i) {
    HammerOptionElementUI* element = hammerOptionElementUIs[i].Get();
    if (!element) continue;
    // Level MaxLevel is the last one a paid upgrade reaches, so it has an option too.
    const bool offered = i <= view.MaxLevel;
    element->Owner().SetActive(offered);
    if (!offered) continue;
    element->Init(mastery->GetEffectValueAtLevel(MasteryType::AutoLootSpeed, i), i > view.CurrentLevel,
                  [self = engine::Ref<HammerOptionUI>(this)](float number) {
                    if (self) self->OnSelect(number);
                  });
  }
  const std::string current = HammerText(static_cast<float>(forge->AutoForgeDataSave().NumberAutoForge));
  for (const engine::Ref<engine::Text>& text : currentHammerCountTexts)
    if (text) text->SetValue(current);
}

void HammerOptionUI::OnSelect(float hammerNumber) {
  // The save holds whole numbers, so a fraction is cut off: 2.5 would be stored as 2.
  if (ForgeController* forge = ForgeController::Instance())
    forge->AutoForgeDataSave().SetNumberAutoForge(static_cast<int>(hammerNumber));
  // Must follow the store, since the labels are read back from the save.
  Load();
  Close();
}

}  // namespace Games
