/*
 * Builds the screens' basic pieces as objects under a given parent, with sprites looked up by
 * name. Widgets that take a Placement go through Place, which creates the object and applies the
 * placement at once, so code that needs the real size can read the rect right after. ScreenCanvas
 * comes first for a screen: it returns the safe area that content goes into, and Backdrop expects
 * that object because it attaches to its parent. Icons, labels, pills and insets give up their
 * raycast target so that taps reach what lies under them.
 */
#include "scenes/kit/widgets.h"

#include <algorithm>

#include "platform/canvas/box_layout_group.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_scaler.h"
#include "platform/canvas/content_size_fitter.h"
#include "platform/canvas/rect_mask.h"
#include "platform/canvas/safe_area.h"
#include "platform/render/sprites.h"
#include "scenes/kit/palette.h"
#include "ui/multi_resolution.h"

namespace scenes::kit {

using engine::Image;
using engine::Object;
using engine::render::Sprites;

namespace {
constexpr Vec2 kPillSize{260, 64};
constexpr Vec2 kRedDotSize{44, 44};
// The design size of every screen, in canvas units.
constexpr Vec2 kReference{1080, 1920};

Image& SlicedImage(Object& o, std::string_view sprite) {
  auto& image = o.Add<Image>();
  image.SetSprite(Sprites::Get(sprite));
  image.SetType(engine::ImageType::Sliced);
  return image;
}

Object& Place(Object& parent, std::string name, const Placement& at, Vec2 defaultSize) {
  Object& o = Object::CreateUI(std::move(name), &parent);
  at.Apply(*o.Rect(), defaultSize);
  return o;
}

// A plain side of the window beside the portrait column, on top of everything the canvas draws, so that
// neither the fight's world nor the backdrops that reach past the column show there. It takes the taps.
void ColumnSide(Object& root, std::string name, float side) {
  Object& o = Object::CreateUI(std::move(name), &root);
  engine::RectTransform& rect = *o.Rect();
  // `side` is 0 for left and 1 for right: the strip takes that half of the canvas less half the
  // column. On a 1920 wide canvas that is 960 - 540 = 420; at 1080 it is 0 and the strip vanishes.
  rect.SetAnchors({side * 0.5f, 0}, {0.5f + side * 0.5f, 1});
  rect.SetPivot({side, 0.5f});
  rect.SetSizeDelta({-kReference.x * 0.5f, 0});
  o.Add<Image>().SetColor(palette::Ground);
}
}  // namespace

Object& ScreenCanvas(std::string name, engine::Color ground) {
  Object& root = Object::CreateUI(std::move(name));
  root.Add<engine::CanvasScaler>().SetReferenceResolution(kReference);
  root.Add<engine::Canvas>();
  // Wider screens than the reference match its height and narrower ones its width, so the canvas holds
  // the whole reference layout at any window shape.
  root.Add<Korvex::Core::UI::MultiResolution>();
  if (ground.a > 0) {
    // Under the safe area, so that the ground reaches the screen's edges.
    Object& g = Object::CreateUI("ground", &root);
    g.Rect()->Stretch();
    auto& image = g.Add<Image>();
    image.SetColor(ground);
    image.SetRaycastTarget(false);
  }
  // The layout is a portrait column of the reference's width, centred on a wider window.
  Object& safe = Object::CreateUI("SafeArea", &root);
  safe.Rect()->Stretch();
  // 1080 / 1920 caps the aspect at 0.5625, which keeps the content in the column on wide windows.
  safe.Add<engine::SafeArea>().SetMaxAspect(kReference.x / kReference.y);
  // Created after the safe area, because later siblings draw over earlier ones.
  ColumnSide(root, "leftSide", 0);
  ColumnSide(root, "rightSide", 1);
  return safe;
}

engine::Image& Backdrop(Object& screen, std::string_view sprite) {
  // Attached beside the safe area and moved to the first sibling, so it fills the canvas and draws
  // behind the content.
  Object& backdrop = Object::CreateUI("backdrop", screen.Parent());
  backdrop.SetSiblingIndex(0);
  backdrop.Rect()->Stretch();
  auto& image = backdrop.Add<Image>();
  image.SetSprite(engine::render::Sprites::Get(sprite));
  image.SetRaycastTarget(false);
  return image;
}

engine::Text& Label(Object& parent, std::string name, std::string_view text, const Placement& at,
                    float size) {
  // The default height follows the size StyleText will use: 20 is raised to 28 and gives 42.
  Object& o = Place(parent, std::move(name), at, {480, std::max(size, kMinTextSize) * 1.5f});
  auto& t = o.Add<engine::Text>();
  StyleText(t, size);
  t.SetWrap(false);
  t.SetValue(text);
  return t;
}

engine::Text& Title(Object& parent, std::string name, std::string_view text, const Placement& at) {
  return Label(parent, std::move(name), text, at, kTitleTextSize);
}

Image& Icon(Object& parent, std::string name, std::string_view sprite, const Placement& at) {
  const engine::render::Sprite* s = Sprites::Get(sprite);
  // Without a size in the placement the icon takes the sprite's own, or 96 by 96 when the name
  // finds no sprite.
  Object& o = Place(parent, std::move(name), at, s ? s->size : Vec2{96, 96});
  auto& image = o.Add<Image>();
  image.SetSprite(s);
  image.SetPreserveAspect(true);
  image.SetRaycastTarget(false);
  return image;
}

Object& Panel(Object& parent, std::string name, Vec2 size) {
  return Panel(parent, std::move(name), Center().Size(size));
}

Object& Panel(Object& parent, std::string name, const Placement& at) {
  Object& o = Place(parent, std::move(name), at, {600, 400});
  SlicedImage(o, "panel");
  return o;
}

Object& Inset(Object& parent, std::string name, const Placement& at) {
  Object& o = Place(parent, std::move(name), at, {400, 200});
  SlicedImage(o, "inset").SetRaycastTarget(false);
  return o;
}

engine::Text& Pill(Object& parent, std::string name, std::string_view icon, std::string_view value,
                   const Placement& at) {
  Object& o = Place(parent, std::move(name), at, kPillSize);
  SlicedImage(o, "pill").SetRaycastTarget(false);
  // Everything inside scales with the placed height. At 64 the icon is 80 square, centred 19.2
  // from the left edge and so overhanging it, and the value starts 4 past the icon, at 63.2.
  float height = o.Rect()->Size().y;
  float side = height * 1.25f;
  Icon(o, "icon", icon, Placement::At({0, 0.5f}, {0.5f, 0.5f}, {height * 0.3f, 0}).Size({side, side}));
  Object& number = Object::CreateUI("value", &o);
  number.Rect()->Stretch(height * 0.3f + side * 0.5f + 4, 2, height * 0.4f, 0);
  auto& t = number.Add<engine::Text>();
  StyleText(t, std::max(kMinTextSize, height * 0.6f));
  t.SetWrap(false);
  t.SetValue(value);
  return t;
}

Object& RedDot(Object& parent, std::string name) {
  // With its centre 10 in from the corner, the 44 wide dot overhangs each edge by 12.
  return RedDot(parent, std::move(name), Placement::At({1, 1}, {0.5f, 0.5f}, {-10, -10}));
}

Object& RedDot(Object& parent, std::string name, const Placement& at) {
  Object& o = Place(parent, std::move(name), at, kRedDotSize);
  auto& image = o.Add<Image>();
  image.SetSprite(Sprites::Get("red_dot"));
  image.SetPreserveAspect(true);
  image.SetRaycastTarget(false);
  return o;
}

Object& Lock(Object& parent, std::string name) {
  Object& o = Place(parent, std::move(name), Fill(), {0, 0});
  // The shade keeps its raycast target, unlike an Inset, so it takes the taps that land on the
  // parent.
  auto& shade = SlicedImage(o, "inset");
  shade.SetColor(palette::Outline.WithAlpha(0.6f));
  // Read once, so the parent needs its final size by now; a 160 by 200 parent gives a padlock 80
  // wide and 90 tall.
  float side = std::min(o.Rect()->Size().x, o.Rect()->Size().y) * 0.5f;
  Icon(o, "padlock", "lock", Center().Size({side, side * 72 / 64}));
  return o;
}

engine::ShinyReflect& Shine(Object& parent, float inset) {
  Object& clip = Object::CreateUI("shine", &parent);
  clip.Rect()->Stretch(inset, inset, inset, inset);
  clip.Add<engine::RectMask>();
  Object& band = Object::CreateUI("band", &clip);
  // Pinned to the middle in x and stretched in y, so the band is 72 wide and as tall as the clip,
  // whose mask hides whatever lies outside it.
  Placement::Between({0.5f, 0}, {0.5f, 1}).Width(72).Apply(*band.Rect(), {72, 0});
  Image& image = band.Add<Image>();
  image.SetSprite(Sprites::Get("shine_band"));
  image.SetRaycastTarget(false);
  // The band starts hidden and the component disabled, so a new shine shows nothing until the
  // caller enables it.
  band.SetActive(false);
  auto& shine = clip.Add<engine::ShinyReflect>();
  shine.band = &band;
  shine.SetEnabled(false);
  return shine;
}

engine::ScrollRect& ScrollList(Object& parent, std::string name, const Placement& at, float spacing) {
  Object& o = Place(parent, std::move(name), at, {800, 600});
  // The inset is the list's viewport; its image takes the drags that start between rows.
  SlicedImage(o, "inset");
  Object& view = Object::CreateUI("viewport", &o);
  view.Rect()->Stretch(10, 14, 10, 14);
  view.Add<engine::RectMask>();
  Object& content = Object::CreateUI("content", &view);
  // The top pivot makes the content grow downward as rows are added, while its first row stays at
  // the top.
  Placement::Between({0, 1}, {1, 1}).Pivot({0.5f, 1}).Apply(*content.Rect(), {0, 0});
  auto& column = content.Add<engine::VerticalLayoutGroup>();
  column.SetSpacing(spacing);
  column.SetPadding({12, 12, 12, 12});
  column.SetChildControlWidth(true);
  column.SetChildForceExpandWidth(true);
  // Rows keep their own heights and the fitter takes their total: three rows of 100 with spacing 8
  // give 300 + 16 + 24 of padding = 340.
  column.SetChildControlHeight(false);
  content.Add<engine::ContentSizeFitter>().SetVerticalFit(engine::FitMode::PreferredSize);
  auto& scroll = o.Add<engine::ScrollRect>();
  scroll.SetViewport(view.Rect());
  scroll.SetContent(content.Rect());
  scroll.SetHorizontal(false);
  scroll.SetVertical(true);
  scroll.SetMovement(engine::MovementType::Elastic);
  return scroll;
}

}  // namespace scenes::kit
