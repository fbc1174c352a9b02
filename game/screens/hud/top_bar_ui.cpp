/*
 * Fills the top bar from the profile, the power controller and the current battle, and redraws a
 * part when its signal fires. The nickname, avatar, power and tab signals are heard only while the
 * bar is enabled, so OnEnable first draws the current profile and power. The title has no such
 * first draw and depends on its signal alone.
 */
#include "game/screens/hud/top_bar_ui.h"

#include <optional>

#include "game/battle/controller/battle_controller.h"
#include "game/data/display/so_enum_all_in_game_data.h"
#include "game/data/power/player_power_controller.h"
#include "game/data/profile/so_profile_game_data.h"
#include "game/data/signals/game_signal.h"
#include "game/data/utils/string_utils.h"
#include "game/screens/profile/profile_popup.h"
#include "platform/render/sprites.h"

namespace Games {

namespace {
constexpr int kPowerWithoutController = 500;
}  // namespace

void TopBarUI::Awake() {
  if (profileButton)
    profileButton->OnClick().Add(
        this, [] { ProfilePopup::OpenViewAsync([](ProfilePopup& popup) { popup.Init(); }); });
  // Heard from Awake to OnDestroy, not just while enabled, so a title sent to a disabled bar is in
  // place when the bar shows again.
  GameSignal::UI::OnChanegTopBarView.Add(this, &TopBarUI::OnChanegTopBarView);
}

void TopBarUI::OnDestroy() { GameSignal::UI::OnChanegTopBarView.Remove(this, &TopBarUI::OnChanegTopBarView); }

void TopBarUI::OnEnable() {
  OnChangeNickname();
  OnChangeAvatar();
  RefreshPowerText();
  GameSignal::UI::Profile::OnChangeNickname.Add(this, &TopBarUI::OnChangeNickname);
  GameSignal::UI::Profile::OnChangeAvatar.Add(this, &TopBarUI::OnChangeAvatar);
  GameSignal::UI::OnChangeScreenView.Add(this, &TopBarUI::OnChangeScreenView);
  GameSignal::Game::Power::OnPowerChanged.Add(this, &TopBarUI::OnPowerChanged);
}

void TopBarUI::OnDisable() {
  GameSignal::UI::Profile::OnChangeNickname.Remove(this, &TopBarUI::OnChangeNickname);
  GameSignal::UI::Profile::OnChangeAvatar.Remove(this, &TopBarUI::OnChangeAvatar);
  GameSignal::UI::OnChangeScreenView.Remove(this, &TopBarUI::OnChangeScreenView);
  GameSignal::Game::Power::OnPowerChanged.Remove(this, &TopBarUI::OnPowerChanged);
}

void TopBarUI::OnChangeNickname() {
  SOProfileGameData* profile = SOProfileGameData::Instance();
  if (nicknameText && profile) nicknameText->SetValue(profile->CurrentNickname());
}

void TopBarUI::OnChangeAvatar() {
  SOProfileGameData* profile = SOProfileGameData::Instance();
  if (avatarImage && profile)
    avatarImage->SetSprite(engine::render::Sprites::Get(profile->CurrentAvatarSprite()));
}

// Shows the signalled power as it is; the default of 500 applies only in RefreshPowerText.
void TopBarUI::OnPowerChanged(int currentPower, int, bool) { SetPowerText(currentPower); }

void TopBarUI::RefreshPowerText() {
  int power = kPowerWithoutController;
  if (PlayerPowerController* controller = PlayerPowerController::Existing()) {
    const int current = controller->CurrentPower();
    if (current > 0) power = current;
  }
  SetPowerText(power);
}

void TopBarUI::SetPowerText(int power) {
  if (powerText) powerText->SetValue(Scripts::Utils::Extension::StringUtils::FormatMoney(power));
}

void TopBarUI::OnChanegTopBarView(const std::string& content) {
  if (!titleText) return;
  // A dungeon run's title carries the icon of that dungeon's reward; any other title has none.
  std::optional<RewardType> reward;
  // The battle type is read when the title arrives, so it has to be set before the signal fires.
  if (BattleController* battle = BattleController::Existing()) {
    if (battle->CurrentBattleType() == BattleType::DungeonDragon) reward = RewardType::Brick;
    if (battle->CurrentBattleType() == BattleType::DungeonZombie) reward = RewardType::Bone;
  }
  const SOEnumAllInGameData* display = SOEnumAllInGameData::Instance();
  // Null for a title without a reward, a missing table or a reward without a row; each case clears
  // the sprites, so the icon of an earlier dungeon does not stay.
  const OneEnumRewardData* row = reward && display ? display->EnumRewardData.Get(*reward) : nullptr;
  if (row)
    titleText->SetSprites({engine::render::Sprites::Get(row->SpriteAsset)});
  else
    titleText->SetSprites({});
  titleText->SetValue(content);
}

void TopBarUI::OnChangeScreenView(ScreenType type) {
  // Both counters are hidden first, so at most one is visible afterwards. On the companion tab a
  // missing BoneView leaves none, as the gem branch belongs to the other tabs.
  if (BoneView) BoneView->SetActive(false);
  if (GemView) GemView->SetActive(false);
  if (type == ScreenType::CompanionScreen) {
    if (BoneView) BoneView->SetActive(true);
  } else if (GemView) {
    GemView->SetActive(true);
  }
}

}  // namespace Games
