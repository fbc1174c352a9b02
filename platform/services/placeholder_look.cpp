/*
 * Builds the scene objects that the placeholders consist of: a persistent root canvas, and the
 * backdrop, panels, labels and buttons placed under a given parent. The helpers create a UI
 * object, add its components and return a reference, so a caller can adjust the result further.
 * ActionButton draws its caption through Label, which keeps font, colour and outline in one place.
 */
#include "platform/services/placeholder_look.h"

#include "platform/canvas/button.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_scaler.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text/text.h"
#include "platform/render/sprites.h"
#include "platform/render/text/fonts.h"
#include "platform/scene/object.h"

namespace engine {

namespace {
const Color kOutline = Color::Hex("#14162B");
constexpr float kOutlineWidth = 4;
}  // namespace

Object& PlaceholderLook::Canvas(std::string name, int sortingOrder) {
  Object& root = Object::CreateUI(std::move(name));
  // Qualified because inside this class the plain name Canvas means this method, not the
  // component.
  root.Add<engine::Canvas>().SetSortingOrder(sortingOrder);
  auto& scaler = root.Add<CanvasScaler>();
  scaler.SetMatchWidthOrHeight(0.5f);
  root.DontDestroyOnLoad();
  return root;
}

Object& PlaceholderLook::Backdrop(Object& parent) {
  Object& backdrop = Object::CreateUI("backdrop", &parent);
  backdrop.Rect()->Stretch();
  auto& image = backdrop.Add<Image>();
  image.SetSprite(render::Sprites::White());
  // The last two hex digits are the alpha: B3 is 179 of 255, about 70% black.
  image.SetColor(Color::Hex("#000000B3"));
  return backdrop;
}

Object& PlaceholderLook::Panel(Object& parent, std::string name, Vec2 size, Vec2 position) {
  Object& panel = Object::CreateUI(std::move(name), &parent);
  panel.Rect()->SetSizeDelta(size);
  panel.Rect()->SetAnchoredPosition(position);
  auto& image = panel.Add<Image>();
  image.SetSprite(render::Sprites::Get("panel"));
  image.SetType(ImageType::Sliced);
  return panel;
}

Text& PlaceholderLook::Label(Object& parent, std::string name, std::string text, float size, Vec2 position,
                             Vec2 box) {
  Object& label = Object::CreateUI(std::move(name), &parent);
  label.Rect()->SetSizeDelta(box);
  label.Rect()->SetAnchoredPosition(position);
  auto& t = label.Add<Text>();
  // Without the font the label keeps the one Text starts with.
  if (render::Font* baloo = render::Fonts::Find("Baloo")) t.SetFont(baloo);
  t.SetValue(text);
  t.SetFontSize(size);
  t.SetAlignment(TextAlign::Center);
  t.SetColor(Color::White());
  t.SetOutline(kOutline, kOutlineWidth);
  // Labels take no taps, so a tap on a caption reaches the button beneath it.
  t.SetRaycastTarget(false);
  return t;
}

Button& PlaceholderLook::ActionButton(Object& parent, std::string name, std::string label, const char* sprite,
                                      Vec2 size, Vec2 position) {
  Object& object = Object::CreateUI(std::move(name), &parent);
  object.Rect()->SetSizeDelta(size);
  object.Rect()->SetAnchoredPosition(position);
  auto& image = object.Add<Image>();
  image.SetSprite(render::Sprites::Get(sprite));
  image.SetType(ImageType::Sliced);
  auto& button = object.Add<Button>();
  // The caption's box is the whole button, with its centre moved by 6 units in y.
  Label(object, "label", std::move(label), kButtonTextSize, {0, 6}, size);
  return button;
}

}  // namespace engine
