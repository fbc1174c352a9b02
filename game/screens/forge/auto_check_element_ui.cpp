/*
 * Keeps a row's tick and its button's look in step and reports taps to the bound callback. The
 * Show methods fill a row through ShowCheck, which stays silent, while a tap goes through
 * OnClickCheckButton.
 */
#include "game/screens/forge/auto_check_element_ui.h"

#include "platform/render/sprites.h"

namespace Games {

void AutoCheckElementUI::Start() {
  if (checkButton) checkButton->onClick.Add(this, &AutoCheckElementUI::OnClickCheckButton);
}

void AutoCheckElementUI::SetIsCheck(bool value) {
  if (checkButton) checkButton->SetIsSelect(value);
  _isCheck = value;
}

void AutoCheckElementUI::ShowCheck(bool isCheck) {
  // Mutes OnClickCheckButton in case it is reached while the tick is being set.
  _suppressCallback = true;
  SetIsCheck(isCheck);
  _suppressCallback = false;
}

void AutoCheckElementUI::OnClickCheckButton() {
  // Flips the stored tick rather than the button's look, so the callback receives the new state.
  SetIsCheck(!_isCheck);
  if (!_suppressCallback && _onCheckChanged) _onCheckChanged(_isCheck);
}

void AutoRarityElementUI::Show(bool isCheck, std::string_view borderSprite, std::string_view rate,
                               std::string_view rarityName) {
  ShowCheck(isCheck);
  if (backGroundImage) backGroundImage->SetSprite(engine::render::Sprites::Get(borderSprite));
  if (CurrentRateText) CurrentRateText->SetValue(rate);
  if (RarityText) RarityText->SetValue(rarityName);
}

void AutoSubStatElementUI::Show(bool isCheck, std::string_view statName) {
  ShowCheck(isCheck);
  if (CurrentSubStatText) CurrentSubStatText->SetValue(statName);
}

}  // namespace Games
