// The showcase's Battle Pass popup: a scrolling list of tiers, each with its reward. A reward opens the
// item popup on top of the pass; Claim says in a toast what was tapped.
#pragma once

#include "platform/scene/object.h"
#include "ui/ui_popup.h"

namespace scenes::kit {

class KitPassPopup : public Korvex::Core::UI::UIPopup<KitPassPopup> {};

// The template "KitPassPopup".
void BuildKitPassPopup(engine::Object& root);

}  // namespace scenes::kit
