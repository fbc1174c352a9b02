// The profile popup: the player's nickname, avatar and power on a profile page, beside a settings page;
// from it the avatar chooser and the nickname editor open. A nickname or avatar chosen there shows at once.
#pragma once

#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text/text.h"
#include "ui/custom_select_views.h"
#include "ui/ui_popup.h"

namespace Games {

class ProfilePopup : public Korvex::Core::UI::UIPopup<ProfilePopup> {
 public:
  static constexpr int kPowerWithoutController = 500;

  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> profileButon;
  engine::Ref<engine::Button> avatarEditButton;
  engine::Ref<engine::Button> avatarImageButton;
  engine::Ref<engine::Button> editNickNameButton;
  engine::Ref<engine::Text> nicknameText;
  // May be missing: the popup then makes its own.
  engine::Ref<engine::Text> powerText;
  engine::Ref<engine::Image> avatarImage;
  engine::Ref<engine::Button> settingButton;
  // Selected: the profile page; unselected: the settings page.
  engine::Ref<Korvex::Core::UI::CustomSelectViews> customSelectViews;

  void Init();
  void Show();
  void ShowViewProfile() { RefreshPowerText(); }
  void ShowViewSetting() {}
  bool IsProfilePage() const { return _isProfilePage; }

  void OnChangeNickname();
  void OnChangeAvatar();
  void OnPowerChanged(int currentPower, int delta, bool showBanner);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnClickProfileButton();
  void OnClickSettingButton();
  void RefreshPowerText();
  void SetPowerText(int power);
  void EnsurePowerText();

  bool _isProfilePage = true;
};

}  // namespace Games
