/*
 * Shows the player's nickname, avatar and power, and switches between two pages with one flag.
 * Init and the page buttons set the flag and call Show, which redraws from the profile data. While
 * the popup is enabled, signals run the same nickname and avatar handlers, so the chooser and the
 * editor need no direct call back here. Power goes through SetPowerText, which makes the text on
 * first need.
 */
#include "game/screens/profile/profile_popup.h"

#include "game/data/power/player_power_controller.h"
#include "game/data/profile/so_profile_game_data.h"
#include "game/data/signals/game_signal.h"
#include "game/data/utils/string_utils.h"
#include "game/screens/profile/avatar_select_popup.h"
#include "game/screens/profile/nickname_popup.h"
#include "platform/render/sprites.h"
#include "platform/scene/object.h"

namespace Games {

void ProfilePopup::Awake() {
  UIPopup<ProfilePopup>::Awake();
  if (closeButton)
    closeButton->OnClick().Add(this, [self = engine::Ref<ProfilePopup>(this)] {
      if (self) self->Close();
    });
  // Shared by the edit button and the picture, so both open the chooser the same way. The view
  // opens asynchronously, so Init runs in the callback that receives the popup.
  auto openAvatars = [] { AvatarSelectPopup::OpenViewAsync([](AvatarSelectPopup& popup) { popup.Init(); }); };
  if (avatarEditButton) avatarEditButton->OnClick().Add(this, openAvatars);
  if (avatarImageButton) avatarImageButton->OnClick().Add(this, openAvatars);
  if (editNickNameButton)
    editNickNameButton->OnClick().Add(
        this, [] { NicknamePopup::OpenViewAsync([](NicknamePopup& popup) { popup.Init(); }); });
  if (profileButon) profileButon->OnClick().Add(this, &ProfilePopup::OnClickProfileButton);
  if (settingButton) settingButton->OnClick().Add(this, &ProfilePopup::OnClickSettingButton);
}

void ProfilePopup::OnEnable() {
  UIPopup<ProfilePopup>::OnEnable();
  GameSignal::UI::Profile::OnChangeNickname.Add(this, &ProfilePopup::OnChangeNickname);
  GameSignal::UI::Profile::OnChangeAvatar.Add(this, &ProfilePopup::OnChangeAvatar);
  GameSignal::Game::Power::OnPowerChanged.Add(this, &ProfilePopup::OnPowerChanged);
  // A power change sent while the popup was disabled was not heard, so the value is read again.
  RefreshPowerText();
}

void ProfilePopup::OnDisable() {
  UIPopup<ProfilePopup>::OnDisable();
  GameSignal::UI::Profile::OnChangeNickname.Remove(this, &ProfilePopup::OnChangeNickname);
  GameSignal::UI::Profile::OnChangeAvatar.Remove(this, &ProfilePopup::OnChangeAvatar);
  GameSignal::Game::Power::OnPowerChanged.Remove(this, &ProfilePopup::OnPowerChanged);
}

void ProfilePopup::Init() {
  // An earlier visit may have left the settings page chosen; opening through Init starts on the
  // profile page.
  _isProfilePage = true;
  Show();
}

void ProfilePopup::Show() {
  if (customSelectViews) customSelectViews->SetIsSelect(_isProfilePage);
  OnChangeNickname();
  OnChangeAvatar();
  if (_isProfilePage) RefreshPowerText();
}

void ProfilePopup::OnClickProfileButton() {
  _isProfilePage = true;
  Show();
}

void ProfilePopup::OnClickSettingButton() {
  _isProfilePage = false;
  Show();
}

void ProfilePopup::OnChangeNickname() {
  SOProfileGameData* profile = SOProfileGameData::Instance();
  if (nicknameText && profile) nicknameText->SetValue(profile->CurrentNickname());
}

void ProfilePopup::OnChangeAvatar() {
  SOProfileGameData* profile = SOProfileGameData::Instance();
  if (avatarImage && profile)
    avatarImage->SetSprite(engine::render::Sprites::Get(profile->CurrentAvatarSprite()));
}

void ProfilePopup::OnPowerChanged(int currentPower, int, bool) { SetPowerText(currentPower); }

void ProfilePopup::RefreshPowerText() {
  // The fallback of 500 stands both without a controller and when its power is 0 or less; a power
  // of 1 already replaces it.
  int power = kPowerWithoutController;
  if (PlayerPowerController* controller = PlayerPowerController::Existing()) {
    const int current = controller->CurrentPower();
    if (current > 0) power = current;
  }
  SetPowerText(power);
}

void ProfilePopup::SetPowerText(int power) {
  EnsurePowerText();
  if (powerText) powerText->SetValue(Scripts::Utils::Extension::StringUtils::FormatMoney(power));
}

void ProfilePopup::EnsurePowerText() {
  // A text assigned beforehand or made by an earlier call is kept, so repeated updates do not add
  // more labels.
  if (powerText) return;
  engine::Object& holder = engine::Object::CreateUI("PowerText", &Owner());
  engine::RectTransform& rect = *holder.Rect();
  rect.Stretch();
  // The anchors span the middle half of the width and the band from 62% to 70% of the height: on a
  // 1000 by 2000 parent, an area of 500 by 160.
  rect.SetAnchors({0.25f, 0.62f}, {0.75f, 0.7f});
  auto& text = holder.Add<engine::Text>();
  text.SetAlignment(engine::TextAlign::Center);
  text.SetFontSize(36);
  text.SetColor(engine::Color::White());
  text.SetRaycastTarget(false);
  powerText = &text;
}

}  // namespace Games
