/*
 * Builds the kit's buttons and keeps their sprite and face in step with the finger. BuildKitButton
 * makes the shared base, an image with a "face" child and a KitButton, and TextButton and
 * IconButton fill that face; the named colour variants just forward to TextButton. At run time the
 * pointer and disable events all end in ShowPressed, which swaps the sprite and moves the face.
 * The sprite depends on both the colour and the pressed flag, so either can change without losing
 * the other. ImageButton stands apart and has no face.
 */
#include "scenes/kit/kit_button.h"

#include <algorithm>
#include <string>

#include "platform/canvas/text/text.h"
#include "platform/render/sprites.h"
#include "scenes/kit/text_style.h"

namespace scenes::kit {

using engine::Object;

namespace {
// Where the face sits on the button sprites, in sprite pixels (which sliced images keep as canvas units):
// resting, it stands on a 14 px lip above the 6 px outline; held, it has dropped about 10 px onto it.
constexpr Insets kFaceResting{16, 20, 16, 6};
// Against the resting insets the bottom edge goes from 20 to 11 and the top edge from 6 to 16, so
// the label drops 9 to 10 units along with the sprite's face.
constexpr Insets kFaceHeld{16, 11, 16, 16};

// Every pressable button of the views rests at full size and shrinks to 0.92 while held.
void PressScales(Games::CustomButton& button) {
  button.baseScale = 1;
  button.maxScale = 0.92f;
}

// Info held down gives "button_info_pressed", so each name from ButtonSprite needs a sprite with
// that suffix beside it.
const engine::render::Sprite* SpriteFor(ButtonColor color, bool pressed) {
  std::string id(ButtonSprite(color));
  if (pressed) id += "_pressed";
  return engine::render::Sprites::Get(id);
}

void SetInsets(engine::RectTransform& rect, const Insets& insets) {
  rect.Stretch(insets.left, insets.bottom, insets.right, insets.top);
}

engine::Image& ButtonImage(Object& button, const engine::render::Sprite* sprite) {
  auto& image = button.Add<engine::Image>();
  image.SetSprite(sprite);
  image.SetType(engine::ImageType::Sliced);
  return image;
}

// The face of a kit button and its colour; labels and glyphs go under the face.
Object& BuildKitButton(Object& parent, std::string name, ButtonColor color, const Placement& at, Vec2 size) {
  Object& o = Object::CreateUI(std::move(name), &parent);
  detail::PlaceTapTarget(*o.Rect(), at, size);
  // The image has to exist before SetColor below, which looks it up on the object to paint it.
  ButtonImage(o, SpriteFor(color, false));
  Object& face = Object::CreateUI("face", &o);
  SetInsets(*face.Rect(), kFaceResting);
  auto& button = o.Add<KitButton>();
  button.SetColor(color);
  button.SetFace(face.Rect());
  // The pressed sprite is the pressed look; a light tint and the press tween keep it lively.
  engine::ColorBlock colors = button.Colors();
  colors.pressed = {0.92f, 0.92f, 0.92f, 1};
  button.SetColors(colors);
  PressScales(button);
  return o;
}
}  // namespace

std::string_view ButtonSprite(ButtonColor color) {
  switch (color) {
    case ButtonColor::Go: return "button_go";
    case ButtonColor::Danger: return "button_danger";
    case ButtonColor::Info: return "button_info";
    case ButtonColor::Gold: return "button_gold";
    case ButtonColor::Neutral: return "button_neutral";
  }
  // Reached when the value matches no enumerator, for example after a cast from an integer.
  return "button_neutral";
}

// Uses the current pressed flag, so a button recoloured while held keeps its pressed sprite in the
// new colour.
void KitButton::SetColor(ButtonColor color) {
  color_ = color;
  if (auto* image = Get<engine::Image>()) image->SetSprite(SpriteFor(color_, showsPressed_));
}

engine::RectTransform* KitButton::Face() const { return face_ ? face_->Rect() : nullptr; }

// Keeps the owning object and not the rect; Face() looks the rect up again on each call and gives
// null while no face is set.
void KitButton::SetFace(engine::RectTransform* face) { face_ = face ? &face->Owner() : nullptr; }

void KitButton::OnPointerDown(const engine::PointerEventData& event) {
  // The base class goes first, because IsPressed is read right after it and decides the look. A
  // press the base does not accept thus leaves the button resting.
  CustomButton::OnPointerDown(event);
  ShowPressed(IsPressed());
}

void KitButton::OnPointerUp(const engine::PointerEventData& event) {
  CustomButton::OnPointerUp(event);
  ShowPressed(IsPressed());
}

// A button switched off while held goes back to its resting look here, without waiting for a
// pointer-up.
void KitButton::OnDisable() {
  CustomButton::OnDisable();
  ShowPressed(false);
}

void KitButton::ShowPressed(bool pressed) {
  // Repeated events with the same state stop here, so sprite and insets change only on a real
  // transition.
  if (pressed == showsPressed_) return;
  showsPressed_ = pressed;
  if (auto* image = Get<engine::Image>()) image->SetSprite(SpriteFor(color_, pressed));
  if (engine::RectTransform* face = Face()) SetInsets(*face, pressed ? kFaceHeld : kFaceResting);
}

namespace detail {
// Works on a copy of the placement, with each side raised to at least 96: a size of {330, 80}
// becomes {330, 96}. The default size stands in when the placement names none.
void PlaceTapTarget(engine::RectTransform& rect, const Placement& at, Vec2 defaultSize) {
  Placement placed = at;
  Vec2 size = at.SizeOr(defaultSize);
  placed.Size({std::max(size.x, kMinTapSize), std::max(size.y, kMinTapSize)});
  placed.Apply(rect, defaultSize);
}
}  // namespace detail

KitButton& TextButton(Object& parent, std::string name, ButtonColor color, std::string_view label,
                      const Placement& at, std::string_view glyph) {
  Object& o = BuildKitButton(parent, std::move(name), color, at, kButtonSize);
  Object& face = *o.Find("face");
  float glyphRoom = 0;
  if (!glyph.empty()) {
    Object& g = Object::CreateUI("glyph", &face);
    // The glyph is at most 72 units and otherwise leaves 8 units of the face's height. A 128-high
    // button has a face of 128 - 26 = 102, so the glyph is 72 and the label starts at 8 + 80 = 88;
    // a 96-high one has a face of 70, a glyph of 62 and a label starting at 78.
    float side = std::min(72.0f, face.Rect()->Size().y - 8);
    Placement::At({0, 0.5f}, {0, 0.5f}, {8, 0}).Size({side, side}).Apply(*g.Rect(), {side, side});
    auto& image = g.Add<engine::Image>();
    image.SetSprite(engine::render::Sprites::Get(glyph));
    image.SetPreserveAspect(true);
    // Keeps the glyph from taking the touch meant for the button beneath it.
    image.SetRaycastTarget(false);
    glyphRoom = side + 8;
  }
  Object& text = Object::CreateUI("label", &face);
  text.Rect()->Stretch(8 + glyphRoom, 4, 8, 0);
  auto& t = text.Add<engine::Text>();
  StyleText(t, 46);
  t.SetWrap(false);
  t.SetValue(label);
  return *o.Get<KitButton>();
}

KitButton& PrimaryButton(Object& parent, std::string name, std::string_view label, const Placement& at) {
  return TextButton(parent, std::move(name), ButtonColor::Go, label, at);
}
KitButton& DangerButton(Object& parent, std::string name, std::string_view label, const Placement& at) {
  return TextButton(parent, std::move(name), ButtonColor::Danger, label, at);
}
KitButton& InfoButton(Object& parent, std::string name, std::string_view label, const Placement& at) {
  return TextButton(parent, std::move(name), ButtonColor::Info, label, at);
}
KitButton& AdButton(Object& parent, std::string name, std::string_view label, const Placement& at) {
  return TextButton(parent, std::move(name), ButtonColor::Info, label, at, "glyph_ad");
}
KitButton& GoldButton(Object& parent, std::string name, std::string_view label, const Placement& at) {
  return TextButton(parent, std::move(name), ButtonColor::Gold, label, at);
}
KitButton& NeutralButton(Object& parent, std::string name, std::string_view label, const Placement& at) {
  return TextButton(parent, std::move(name), ButtonColor::Neutral, label, at);
}

KitButton& IconButton(Object& parent, std::string name, std::string_view icon, const Placement& at,
                      ButtonColor color) {
  Object& o = BuildKitButton(parent, std::move(name), color, at, kIconButtonSize);
  Object& g = Object::CreateUI("icon", o.Find("face"));
  g.Rect()->Stretch(4, 6, 4, 6);
  auto& image = g.Add<engine::Image>();
  image.SetSprite(engine::render::Sprites::Get(icon));
  image.SetPreserveAspect(true);
  image.SetRaycastTarget(false);
  return *o.Get<KitButton>();
}

Games::CustomButton& ImageButton(Object& parent, std::string name, std::string_view sprite,
                                 const Placement& at) {
  Object& o = Object::CreateUI(std::move(name), &parent);
  const engine::render::Sprite* s = engine::render::Sprites::Get(sprite);
  // Without a size in the placement the button takes the sprite's own size, or 120 by 120 if the
  // sprite was not found.
  detail::PlaceTapTarget(*o.Rect(), at, s ? s->size : kIconButtonSize);
  auto& image = o.Add<engine::Image>();
  image.SetSprite(s);
  image.SetPreserveAspect(true);
  auto& button = o.Add<Games::CustomButton>();
  engine::ColorBlock colors = button.Colors();
  // Darker than the kit buttons' 0.92 tint, since there is no pressed sprite here to show the
  // press.
  colors.pressed = {0.85f, 0.85f, 0.85f, 1};
  button.SetColors(colors);
  PressScales(button);
  return button;
}

}  // namespace scenes::kit
