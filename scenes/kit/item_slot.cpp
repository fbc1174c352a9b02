/*
 * Builds an item cell and switches it between a filled look and an empty one. ItemCell creates the
 * frame, button, icon and level text, hands the icon and text to the slot, and ends with
 * ShowEmpty; Show and ShowEmpty then repaint the same objects, so a cell can be refilled any
 * number of times.
 */
#include "scenes/kit/item_slot.h"

#include <string>

#include <fmt/format.h>

#include "platform/render/sprites.h"
#include "scenes/kit/kit_button.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/text_style.h"

namespace scenes::kit {

using engine::Object;
using engine::render::Sprites;

void ItemSlot::Show(const engine::render::Sprite* icon, int rarity, int level) {
  empty_ = false;
  rarity_ = ClampRarity(rarity);
  if (engine::Image* frame = Frame()) frame->SetSprite(Sprites::Get(RarityFrame(rarity_)));
  // A null icon hides the icon object but leaves the slot counted as filled, in its rarity frame.
  if (icon_) {
    icon_->SetSprite(icon);
    icon_->Owner().SetActive(icon != nullptr);
  }
  if (level_) {
    // Level 12 reads "Lv.12"; level 0 clears the text and hides its object.
    level_->SetValue(level > 0 ? fmt::format("Lv.{}", level) : std::string());
    level_->Owner().SetActive(level > 0);
  }
}

void ItemSlot::ShowEmpty() {
  empty_ = true;
  rarity_ = 0;
  if (engine::Image* frame = Frame()) frame->SetSprite(Sprites::Get("frame_empty"));
  if (icon_) icon_->Owner().SetActive(false);
  if (level_) level_->Owner().SetActive(false);
}

ItemSlot& ItemCell(Object& parent, std::string name, const Placement& at) {
  Object& o = Object::CreateUI(std::move(name), &parent);
  detail::PlaceTapTarget(*o.Rect(), at, kItemCellSize);
  auto& frame = o.Add<engine::Image>();
  frame.SetType(engine::ImageType::Sliced);
  auto& button = o.Add<Games::CustomButton>();
  button.baseScale = 1;
  button.maxScale = 0.92f;

  // The frame's ring is a tenth of the cell; the icon stands inside it, clear of the level.
  Vec2 size = o.Rect()->Size();
  // A 160-wide cell gives 19.2 units of inset.
  float ring = size.x * 0.12f;
  Object& iconObject = Object::CreateUI("icon", &o);
  Fill(ring).Apply(*iconObject.Rect(), {0, 0});
  auto& icon = iconObject.Add<engine::Image>();
  icon.SetPreserveAspect(true);
  icon.SetRaycastTarget(false);
  Object& level = Object::CreateUI("level", &o);
  Placement::Between({0, 0}, {1, 0}, {8, 0, 8, 0})
      .Pivot({0.5f, 0})
      .Height(40)
      .Move({0, 6})
      .Apply(*level.Rect(), {0, 0});
  auto& text = level.Add<engine::Text>();
  StyleText(text, 32);
  text.SetWrap(false);

  auto& slot = o.Add<ItemSlot>();
  slot.icon_ = &icon;
  slot.level_ = &text;
  // Must follow the two assignments above, since ShowEmpty hides the icon and level through them.
  slot.ShowEmpty();
  return slot;
}

}  // namespace scenes::kit
