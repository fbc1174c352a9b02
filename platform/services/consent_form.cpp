/*
 * Builds the form's canvas, panel and buttons, and leads both buttons into Answer, which takes the
 * form away and passes the choice on.
 */
#include "platform/services/consent_form.h"

#include <utility>

#include "platform/canvas/button.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "platform/services/placeholder_look.h"

namespace engine {

ConsentForm& ConsentForm::Open(std::function<void(bool allowed)> onAnswer) {
  Object& root = PlaceholderLook::Canvas(kName, kSortingOrder);
  PlaceholderLook::Backdrop(root);
  Object& panel = PlaceholderLook::Panel(root, "panel", {880, 900});
  PlaceholderLook::Label(panel, "title", "Placeholder consent form", PlaceholderLook::kTitleSize, {0, 300},
                         {820, 100});
  PlaceholderLook::Label(panel, "info", "May this game show you ads?", PlaceholderLook::kTextSize, {0, 100},
                         {800, 200});
  Button& allow =
      PlaceholderLook::ActionButton(panel, "allowButton", "Allow", "button_go", {340, 150}, {-190, -280});
  Button& refuse = PlaceholderLook::ActionButton(panel, "refuseButton", "Refuse", "button_danger", {340, 150},
                                                 {190, -280});
  auto& form = root.Add<ConsentForm>();
  form.onAnswer_ = std::move(onAnswer);
  // The handlers hold a Ref and test it, so a click that comes after the form is gone does
  // nothing.
  Ref<ConsentForm> self(form);
  allow.OnClick().Add(&form, [self] {
    if (self) self->Answer(true);
  });
  refuse.OnClick().Add(&form, [self] {
    if (self) self->Answer(false);
  });
  return form;
}

void ConsentForm::Answer(bool allowed) {
  // Only the first answer counts, whether it comes from a button or from a direct call.
  if (answered_) return;
  answered_ = true;
  Owner().Destroy();
  // Moved into a local, so the running callback does not depend on a member of the form being
  // destroyed.
  if (auto answer = std::move(onAnswer_)) answer(allowed);
}

}  // namespace engine
