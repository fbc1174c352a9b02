#include "game/screens/tabs/custom_button.h"
#include "platform/canvas/button.h"
#include "platform/render/sprites.h"
#include "scenes/forge/bar_fill.h"
#include "scenes/kit/kit.h"
#include "scenes/pets/pet_templates.h"

namespace scenes::pets {

using engine::Object;
using engine::render::Sprites;
using kit::Placement;

namespace {
constexpr float kBarHeight = 50;
constexpr float kBarGap = 8;

// The shard bar: the shards held over the shards the next level needs.
void ShardBar(Object& cell, Games::PetElementUI& ui) {
  ui.fillParent = &FillBar(cell, "fillParent", kit::BottomBand(kBarHeight, 0, 4), "bar_fill_blue", 30,
                           ui.fillImage, ui.fillText);
}

// A small badge on the frame's top right corner that answers taps over a full tap target around it.
engine::Button& CornerButton(Object& frame, std::string name, std::string_view face, std::string_view glyph,
                             float side) {
  Object& o = Object::CreateUI(std::move(name), &frame);
  Placement::At({1, 1}, {0.5f, 0.5f}, {-side * 0.14f, -side * 0.14f})
      .Size({kit::kMinTapSize, kit::kMinTapSize})
      .Apply(*o.Rect(), {0, 0});
  // The tap target is a soft shadow under the badge.
  auto& area = o.Add<engine::Image>();
  area.SetSprite(Sprites::SoftCircle());
  area.SetColor(kit::palette::Outline.WithAlpha(0.5f));
  auto& button = o.Add<Games::CustomButton>();
  button.baseScale = 1;
  button.maxScale = 0.88f;
  Object& badge = Object::CreateUI("badge", &o);
  kit::Center().Size({side * 0.3f, side * 0.3f}).Apply(*badge.Rect(), {0, 0});
  SlicedImage(badge, face);
  kit::Icon(badge, "glyph", glyph, kit::Fill(side * 0.05f));
  o.SetActive(false);
  return button;
}
}  // namespace

engine::Image& SlicedImage(Object& o, std::string_view sprite) {
  auto& image = o.Add<engine::Image>();
  image.SetSprite(Sprites::Get(sprite));
  image.SetType(engine::ImageType::Sliced);
  image.SetRaycastTarget(false);
  return image;
}

Object& FillBar(Object& parent, std::string name, const Placement& at, std::string_view fillSprite,
                float textSize, engine::Ref<engine::Image>& fill, engine::Ref<engine::Text>& text) {
  Object& bar = Object::CreateUI(std::move(name), &parent);
  at.Apply(*bar.Rect(), {0, 0});
  SlicedImage(bar, "bar_back");
  Object& track = Object::CreateUI("track", &bar);
  track.Rect()->Stretch(6, 6, 6, 6);
  Object& amount = Object::CreateUI("fillImage", &track);
  amount.Rect()->Stretch();
  fill = &SlicedImage(amount, fillSprite);
  amount.Add<forge::BarFill>();
  text = &kit::Label(bar, "fillText", "", kit::Fill({8, 0, 8, 2}), textSize);
  return bar;
}

engine::Image& PetIcon(Object& parent, const Placement& at) {
  Object& o = Object::CreateUI("iconImage", &parent);
  at.Apply(*o.Rect(), {96, 96});
  auto& image = o.Add<engine::Image>();
  image.SetPreserveAspect(true);
  image.SetRaycastTarget(false);
  image.SetEnabled(false);
  return image;
}

Games::PetElementUI& PetCell(Object& parent, std::string name, const Placement& at, float side) {
  Object& cell = Object::CreateUI(std::move(name), &parent);
  at.Apply(*cell.Rect(), {side, side + kBarGap + kBarHeight});
  auto& ui = cell.Add<Games::PetElementUI>();
  // The bar comes first, so that what the frame lays over it (a locked pet's word) is drawn on top.
  ShardBar(cell, ui);

  // The frame is the cell's button; its white rim takes the rarity's tint.
  Object& frame = Object::CreateUI("rarityImage", &cell);
  kit::TopBand(side, 0, 0).Apply(*frame.Rect(), {0, 0});
  engine::Image& rarity = SlicedImage(frame, "pet_frame");
  rarity.SetRaycastTarget(true);
  auto& button = frame.Add<Games::CustomButton>();
  button.SetTargetGraphic(&rarity);
  button.baseScale = 1;
  button.maxScale = 0.94f;
  ui.rarityImage = &rarity;
  ui.myButton = &button;
  ui.iconImage = &PetIcon(frame, kit::Fill(side * 0.14f));
  engine::Text& level = kit::Label(frame, "levelText", "", kit::BottomBand(side * 0.26f, 10, 12),
                                   std::max(kit::kMinTextSize, side * 0.19f));
  ui.levelText = &level;

  // A locked pet is darkened under a padlock; taps still reach the frame, so its details open.
  Object& locked = kit::Lock(frame, "lockedPetArea");
  // The padlock keeps to a corner, so that the pet stays recognisable under the shade.
  Placement::At({1, 0}, {1, 0}, {-side * 0.06f, side * 0.06f})
      .Size({side * 0.36f, side * 0.36f * 72 / 64})
      .Apply(*locked.Find("padlock")->Rect(), {0, 0});
  // A locked pet counts no shards: in place of a count, its bar says that it is locked.
  kit::Label(locked, "lockedText", "Locked",
             Placement::At({0.5f, 0}, {0.5f, 1}, {0, -kBarGap}).Size({side, kBarHeight}), 30);
  ui.lockedPetArea = &locked;
  // An equipped pet wears a check on its top left corner.
  Object& equipped = Object::CreateUI("equippedArea", &frame);
  Placement::At({0, 1}, {0.5f, 0.5f}, {side * 0.14f, -side * 0.14f})
      .Size({side * 0.36f, side * 0.36f})
      .Apply(*equipped.Rect(), {0, 0});
  SlicedImage(equipped, "button_go");
  kit::Icon(equipped, "check", "glyph_check", kit::Fill(side * 0.05f));
  ui.equippedArea = &equipped;
  // An empty slot shows a plain frame and a plus in place of a pet.
  Object& empty = Object::CreateUI("addPetArea", &frame);
  empty.Rect()->Stretch();
  SlicedImage(empty, "frame_empty");
  kit::Icon(empty, "plus", "glyph_plus", kit::Fill(side * 0.3f)).SetColor(engine::Color{1, 1, 1, 0.35f});
  empty.SetActive(false);
  ui.addPetArea = &empty;

  ui.addButton = &CornerButton(frame, "addButton", "button_go", "glyph_plus", side);
  ui.removeButton = &CornerButton(frame, "removeButton", "button_danger", "glyph_close", side);
  equipped.SetActive(false);
  return ui;
}

}  // namespace scenes::pets
