// The nickname editor: a field of at most 15 characters and the button that stores a valid name. An
// invalid name is only written to the log; the popup stays open with the text as typed.
#pragma once

#include <string>
#include <string_view>

#include "platform/canvas/button.h"
#include "platform/canvas/input_field.h"
#include "ui/ui_popup.h"

namespace Games {

class NicknamePopup : public Korvex::Core::UI::UIPopup<NicknamePopup> {
 public:
  static constexpr int MinNicknameLength = 3;
  static constexpr int MaxNicknameLength = 15;

  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> bgCloseButton;
  engine::Ref<engine::Button> enterButton;
  engine::Ref<engine::InputField> inputFieldNickname;

  void Init();
  void OnClickEnterButton();
  // True for a name of 3 to 15 UTF-16 units made only of ASCII letters, digits and '_'; otherwise false
  // with the first rule it breaks in `error` (empty on success).
  static bool CheckNickname(std::string_view nickname, std::string& error);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnClickCloseButton() { Close(); }
};

}  // namespace Games
