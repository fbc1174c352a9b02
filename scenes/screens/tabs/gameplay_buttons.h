// The buttons at the battle field's edge on the gameplay tab: round-cornered icon buttons with a caption
// under them.
#pragma once

#include <string>
#include <string_view>

#include "game/screens/tabs/game_play_screen.h"
#include "platform/scene/object.h"
#include "scenes/kit/kit.h"

namespace scenes::screens {

// An icon button with its caption under it.
kit::KitButton& FieldButton(engine::Object& parent, std::string name, std::string_view icon,
                            std::string_view caption, const kit::Placement& at, kit::ButtonColor color);
// The battle pass button on the field's left edge, with its red dot, and the weapon offer button on its
// right edge, both wired to `screen`.
void PlacePassAndOfferButtons(engine::Object& view, Games::GamePlayScreen& screen);

}  // namespace scenes::screens
