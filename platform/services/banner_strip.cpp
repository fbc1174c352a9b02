/*
 * Builds and sizes a single strip along the bottom of the screen and shows one banner placeholder
 * in it. The reserved flag and the strip's Ref live in one file-local state; Show and StripObject
 * build a missing strip through Strip, while Hide and ShownOwner only look for one. Once reserved,
 * the safe area is trimmed again in two phases of a frame, and the strip refits itself on each
 * update. Owner keys are only compared, never dereferenced.
 */
#include "platform/services/banner_strip.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/canvas/button.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/canvas/screen.h"
#include "platform/canvas/text/text.h"
#include "platform/render/sprites.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/services/placeholder_look.h"

namespace engine {

namespace {
struct StripState {
  bool reserved = false;
  Ref<BannerStrip> strip;
};

StripState& S() {
  static StripState s;
  return s;
}

// Ends the safe area above the strip; whatever else limits it (a notch at the top) stays. The strip draws
// its ground from the first frame on, banner or not.
void ApplyInset() {
  if (!S().reserved) return;
  Rect area = Screen::SafeArea();
  const float limit = static_cast<float>(Screen::Height()) - BannerStrip::PixelHeight();
  // An area that already ends above the limit is left alone, so repeated runs change nothing. On a
  // 1080 by 1920 screen the strip is 169 pixels high and the limit 1751; an area starting at y 80
  // then gets the height 1671.
  if (area.YMax() > limit) {
    area.height = std::max(0.0f, limit - area.y);
    Screen::SetSafeArea(area);
  }
  // Nothing is created while the world is still building; a later hook run makes the strip.
  if (!S().strip && !World::IsBuilding()) BannerStrip::StripObject();
}
}  // namespace

void BannerStrip::Reserve() {
  auto& s = S();
  // A second call must stop here, or the hooks would be added twice.
  if (s.reserved) return;
  s.reserved = true;
  ApplyInset();
  // The window layer resets the safe area when the screen changes size; layout and drawing see it again.
  World::AddPhaseHook(FramePhase::Input, ApplyInset);
  World::AddPhaseHook(FramePhase::Layout, ApplyInset);
}

bool BannerStrip::IsReserved() { return S().reserved; }

float BannerStrip::PixelHeight() {
  // A wide screen counts as a portrait one of the same height: 1920 by 1080 gives a width of 607.5
  // and a strip of 95 pixels.
  const float width = std::min(static_cast<float>(Screen::Width()), Screen::Height() * 9.0f / 16.0f);
  return std::round(width * 50.0f / 320.0f);
}

BannerStrip* BannerStrip::Strip() {
  if (BannerStrip* strip = S().strip.Get()) return strip;
  if (World::IsQuitting()) return nullptr;
  Object& root = PlaceholderLook::Canvas(kName, kSortingOrder);
  auto& strip = root.Add<BannerStrip>();
  Object& ground = Object::CreateUI("ground", &root);
  auto& background = ground.Add<Image>();
  background.SetSprite(render::Sprites::White());
  background.SetColor(Color::Hex("#14162B"));
  // Taps on the strip reach nothing: no click on a banner is ever made up.
  background.SetRaycastTarget(false);
  Object& banner = Object::CreateUI("banner", &ground);
  banner.Rect()->Stretch();
  auto& face = banner.Add<Image>();
  face.SetSprite(render::Sprites::White());
  face.SetColor(Color::Hex("#262B52"));
  face.SetRaycastTarget(false);
  strip.label_ = PlaceholderLook::Label(banner, "label", "", PlaceholderLook::kTextSize, {0, 0}, {900, 100});
  Button& collapse =
      PlaceholderLook::ActionButton(banner, "collapseButton", "Close", "button_neutral", {200, 100}, {0, 0});
  Ref<BannerStrip> self(strip);
  collapse.OnClick().Add(&strip, [self] {
    if (!self) return;
    // Called through a copy, because the callback may call Hide, which empties onCollapse_ while
    // it would still be running.
    if (auto onCollapse = self->onCollapse_) onCollapse();
  });
  strip.ground_ = ground;
  strip.banner_ = banner;
  strip.collapse_ = collapse.Owner();
  banner.SetActive(false);
  S().strip = strip;
  strip.Fit();
  return &strip;
}

void BannerStrip::Show(const void* owner, std::string label, std::function<void()> onCollapse) {
  BannerStrip* strip = Strip();
  if (!strip) return;
  // The previous owner is not told. Its later Hide no longer matches and leaves the new banner up.
  strip->owner_ = owner;
  strip->onCollapse_ = std::move(onCollapse);
  if (Text* text = strip->label_.Get()) text->SetValue("Placeholder ad: " + label);
  if (Object* collapse = strip->collapse_.Get()) collapse->SetActive(bool(strip->onCollapse_));
  if (Object* banner = strip->banner_.Get()) banner->SetActive(true);
  strip->Fit();
}

void BannerStrip::Hide(const void* owner) {
  BannerStrip* strip = S().strip.Get();
  // A null owner is turned away first, since owner_ is null too while no banner is shown.
  if (!strip || !owner || strip->owner_ != owner) return;
  strip->owner_ = nullptr;
  strip->onCollapse_ = {};
  if (Object* banner = strip->banner_.Get()) banner->SetActive(false);
}

const void* BannerStrip::ShownOwner() {
  BannerStrip* strip = S().strip.Get();
  return strip ? strip->owner_ : nullptr;
}

Object* BannerStrip::StripObject() {
  BannerStrip* strip = Strip();
  return strip ? &strip->Owner() : nullptr;
}

void BannerStrip::Update() { Fit(); }

// The banner fills the strip's pixels, whatever the canvas's scale.
void BannerStrip::Fit() {
  Object* ground = ground_.Get();
  auto* canvas = Get<engine::Canvas>();
  if (!ground || !canvas) return;
  // Window pixels become canvas units: 169 pixels at a scale factor of 0.5 are 338 units.
  const float height = PixelHeight() / canvas->ScaleFactor();
  RectTransform* rect = ground->Rect();
  rect->SetAnchors({0, 0}, {1, 0});
  rect->SetPivot({0.5f, 0});
  rect->SetAnchoredPosition({0, 0});
  rect->SetSizeDelta({0, height});
  if (Object* collapse = collapse_.Get()) {
    RectTransform* button = collapse->Rect();
    button->SetAnchors({1, 0.5f}, {1, 0.5f});
    button->SetPivot({1, 0.5f});
    button->SetAnchoredPosition({-20, 0});
    // The button's height stays between 96 and 120 units: a strip of 130 units gives 110.
    button->SetSizeDelta({200, std::max(96.0f, std::min(height - 20, 120.0f))});
  }
}

}  // namespace engine
