/*
 * Fills a dungeon card from the dungeon data and decides at each tap whether it is open. SetUp
 * keeps the mode's settings, and IsLocked compares their unlock level with the forge level of the
 * moment, so a tap can find open a card that was drawn locked. SetUp may run repeatedly, each time
 * replacing the action and the texts.
 */
#include "game/screens/dungeon/dungeon_element_ui.h"

#include <fmt/format.h>

#include "game/data/ads/log_detail_in_game.h"
#include "game/data/forge/so_rarity_config_data.h"
#include "ui/toast.h"

namespace Games {

void DungeonElementUI::Awake() {
  if (MyButton) MyButton->OnClick().Add(this, &DungeonElementUI::OnClickMyButton);
}

void DungeonElementUI::OnDestroy() {
  if (MyButton) MyButton->OnClick().Remove(this, &DungeonElementUI::OnClickMyButton);
}

bool DungeonElementUI::IsLocked() const {
  // Reaching the threshold is enough: with LevelUnlock 5, forge level 4 is locked and 5 is open.
  return SORarityConfigData::CurrentForgeLevel() < _dungeonMode.LevelUnlock;
}

void DungeonElementUI::SetUp(BattleType type, std::function<void()> onClickMyButton) {
  _onClickMyButton = std::move(onClickMyButton);
  _battleType = type;
  SODungeonData* data = SODungeonData::Instance();
  if (!data) return;
  _dungeonMode = data->GetModeSettings(type);
  if (titleText) titleText->SetValue(_dungeonMode.Title);
  if (keyCountText)
    keyCountText->SetValue(
        fmt::format("<sprite index=0>{}/{}", data->GetCurrentKeyCount(type), _dungeonMode.MaxKeyCount));
  if (lockCustomSelectViews) lockCustomSelectViews->SetIsSelect(IsLocked());
}

void DungeonElementUI::OnClickMyButton() {
  if (IsLocked()) {
    // The threshold is the 0-based forge level, printed as it is kept.
    Korvex::Core::UI::Toast::Show(fmt::format("Unlock level {}", _dungeonMode.LevelUnlock), 1.3f);
    return;
  }
  const Korvex::SDK::AnalyticsParams param{{"mode", _battleType == BattleType::DungeonDragon ? "1" : "2"}};
  LogDetailInGame::LogFirebase("choose_move_dungeon", &param);
  if (_onClickMyButton) _onClickMyButton();
}

}  // namespace Games
