// The forge's views: the panel under the inventory (level bar; boost button, loot chest and auto button;
// pending cards), the card template, and the popups the panel and the inventory open.
//
//   Games::ForgeUI& forge = BuildForgePanel(forgeArea);
#pragma once

#include <string>
#include <string_view>
#include "game/screens/forge/forge_ui.h"

#include "game/screens/forge/item_forge_element_ui.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text/text.h"
#include "platform/scene/object.h"
#include "scenes/kit/placement.h"

namespace scenes::forge {

inline constexpr const char* kCardTemplate = "ItemLootElementUI";
inline constexpr engine::Vec2 kCardSize{150, 150};

// Builds the panel over the whole of `parent` and returns its ForgeUI (on "ForgePanel"). Called inside a
// scene or template build, so that the parts are wired before they are set up.
Games::ForgeUI& BuildForgePanel(engine::Object& parent);

// The template "ItemLootElementUI": one pending card.
void BuildItemLootCard(engine::Object& root);
// An item panel (icon cell, name, main stat, sub-stats, NEW mark) over `at` in `parent`.
Games::ItemForgeElementUI& ItemPanel(engine::Object& parent, std::string name, const kit::Placement& at);

// The kit's popup panel with its close button left to the popup: the returned panel has none, and
// CloseButton puts one in the kit's place for the popup to bind.
engine::Object& PanelWithoutClose(engine::Object& root, std::string_view title, engine::Vec2 size);
engine::Button& CloseButton(engine::Object& panel);
// A left-aligned label on an odds row that names the rarity whose frame `frame` shows, as the frame changes.
engine::Text& RarityNameLabel(engine::Object& row, engine::Image& frame, const kit::Placement& at,
                              float size);

// The popup templates, each named after its popup class.
void BuildNewForgePopup(engine::Object& root);
void BuildNewItemPopup(engine::Object& root);
void BuildInforEquipmentPopup(engine::Object& root);
void BuildAutoForgePopup(engine::Object& root);
void BuildLevelRarityPopup(engine::Object& root);

void RegisterForgeTemplates();

}  // namespace scenes::forge
