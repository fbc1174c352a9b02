/*
 * Start hangs the toast on the button's click; with no button set, nothing is registered.
 */
#include "ui/lock_button.h"

#include "ui/toast.h"

namespace Korvex::Core::UI {

void LockButton::Start() {
  if (engine::Button* button = myBtn.Get())
    button->OnClick().Add(this, [] { Toast::Show("Coming soon!!!", 1.3f, 0); });
}

}  // namespace Korvex::Core::UI
