// A tab-like button that opens the screen class named by `screenTypeName` and shows itself selected
// exactly while a screen of that class is current.
#pragma once

#include <string>
#include <vector>

#include "ui/button_open_screen.h"
#include "ui/custom_select_button.h"
#include "ui/ui_screen.h"

namespace Korvex::Core::UI {

class CustomButtonOpenScreen : public engine::Component {
 public:
  engine::Ref<engine::Button> btn;
  bool rememberInHistory = true;
  std::string screenTypeName;

  // Sets the selection of every enabled button from the current screen.
  static void RefreshAllSelectStates();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Open();
  void OnCurrentScreenChanged(UIScreen<>* screen);
  // Whether the named class exists and is exactly the screen's.
  bool Names(const UIScreen<>* screen);

  // The object's own select button, when left unset.
  engine::Ref<CustomSelectButton> _selectButton;

  static inline ScreenClassCache ScreenTypeCache;
  static inline std::vector<engine::Ref<CustomButtonOpenScreen>> AllInstances;
};

}  // namespace Korvex::Core::UI
