// The avatar chooser: one cell per avatar of the profile table, the current one looking selected. A press
// stores the avatar at once; the chooser stays open until it is closed.
#pragma once

#include <functional>
#include <vector>

#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"
#include "ui/custom_select_button.h"
#include "ui/ui_popup.h"

namespace Games {

class AvatarItemUI : public engine::Component {
 public:
  engine::Ref<engine::Image> iconImage;
  engine::Ref<Korvex::Core::UI::CustomSelectButton> myButton;

  void Init(int index, const engine::render::Sprite* iconSprite, bool isSelect,
            std::function<void(int)> onSelect);
  int Index() const { return _myIndex; }

 protected:
  void Awake() override;

 private:
  void OnClickButton();

  int _myIndex = 0;
  std::function<void(int)> _onSelect;
};

class AvatarSelectPopup : public Korvex::Core::UI::UIPopup<AvatarSelectPopup> {
 public:
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> bgCloseButton;
  // The cell template.
  const engine::Template* avatarItemPrefabUI = nullptr;
  engine::Ref<engine::Object> avatarParentRectTransform;

  void Init();
  void OnSelect(int index);
  // The cells made so far; the list only grows.
  const std::vector<engine::Ref<AvatarItemUI>>& Items() const { return lstAvatarItemUI; }

 protected:
  void Awake() override;

 private:
  void OnClickCloseButton() { Close(); }

  std::vector<engine::Ref<AvatarItemUI>> lstAvatarItemUI;
};

}  // namespace Games
