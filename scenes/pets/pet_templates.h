// The companion tab's views: the pet screen in its tab view, the pet cell shared by the lists and the
// detail popup, the summon card, and the three pet popups.
//
//   Games::PetScreen& screen = BuildPetScreen(*tabs.Find("views/CompanionScreenView"));
#pragma once

#include <string>
#include <string_view>

#include "game/screens/pets/pet_element_ui.h"
#include "game/screens/pets/pet_screen.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text/text.h"
#include "platform/scene/object.h"
#include "scenes/kit/placement.h"

namespace scenes::pets {

inline constexpr const char* kSummonCardTemplate = "PetSummonCardUI";

// A pet cell `side` wide over `at`: the tinted frame with the icon and level, the shard bar under it, and
// the covers each use of the cell switches.
Games::PetElementUI& PetCell(engine::Object& parent, std::string name, const kit::Placement& at, float side);

// A nine-sliced sprite on `o` that takes no taps.
engine::Image& SlicedImage(engine::Object& o, std::string_view sprite);
// A bar over `at`: a sunken track, a fill of `fillSprite` that shows its fill amount by its width, and a
// text over it. The fill image goes to `fill`, the text to `text`; returns the bar.
engine::Object& FillBar(engine::Object& parent, std::string name, const kit::Placement& at,
                        std::string_view fillSprite, float textSize, engine::Ref<engine::Image>& fill,
                        engine::Ref<engine::Text>& text);

// The pet's picture, kept in proportion, blank until a pet is shown.
engine::Image& PetIcon(engine::Object& parent, const kit::Placement& at);

// Fills the companion tab's view (which must be that tab's view, so that the screen manager finds the
// screen on it) and returns its screen.
Games::PetScreen& BuildPetScreen(engine::Object& view);
// What the pet tab's button promises: its lock until the Zombie dungeon is won, its red dot, the landing
// place of pet rewards, and the hint that leads there once it opens.
void MarkPetTab(engine::Object& tab);

void BuildSummonCard(engine::Object& root);
void BuildPetDetailPopup(engine::Object& root);
void BuildPetSummonResultPopup(engine::Object& root);
void BuildPetRarityInfoPopup(engine::Object& root);

// The card template and the popup templates, each named after its class.
void RegisterPetTemplates();

}  // namespace scenes::pets
