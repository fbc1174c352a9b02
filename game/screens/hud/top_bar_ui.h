// The top bar: the player's nickname, avatar and power, the title that the current screen or fight sets,
// and the gem or bone counter by tab.
#pragma once

#include <string>

#include "game/screens/screen_type.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text/text.h"
#include "platform/scene/component.h"

namespace Games {

class TopBarUI : public engine::Component {
 public:
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> nicknameText;
  engine::Ref<engine::Text> powerText;
  engine::Ref<engine::Image> avatarImage;
  engine::Ref<engine::Button> profileButton;
  engine::Ref<engine::Object> GemView;
  engine::Ref<engine::Object> BoneView;

  void OnChangeNickname();
  void OnChangeAvatar();
  void OnPowerChanged(int currentPower, int delta, bool showBanner);
  // The power controller's power when it exists and is above 0, otherwise 500.
  void RefreshPowerText();
  void SetPowerText(int power);
  void OnChanegTopBarView(const std::string& content);
  // The bone counter on the companion tab, the gem counter on every other.
  void OnChangeScreenView(ScreenType type);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace Games
