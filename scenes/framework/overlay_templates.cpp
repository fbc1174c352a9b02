/*
 * Turns bare root objects into the toast, the loading spinner and the loading iris. Each builder
 * adds the main component to the root, creates the child objects, and stores pointers to them and
 * to the canvas group in that component, which drives them afterwards. The builders share the
 * panel image, and the spinner's dots share one generated disc sprite. Registration ties the
 * builders to string ids, so it has to run before code that looks those ids up, such as
 * BuildOverlayLayers with "ToastItem".
 */
#include "scenes/framework/overlay_templates.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/canvas/box_layout_group.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/content_size_fitter.h"
#include "platform/canvas/image.h"
#include "platform/canvas/iris_cutout.h"
#include "platform/canvas/text/text.h"
#include "platform/render/bitmaps.h"
#include "platform/render/sprites.h"
#include "platform/scene/object.h"
#include "platform/scene/template.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/text_style.h"
#include "ui/loading_item.h"
#include "ui/loading_item_cutout_mask.h"
#include "ui/toast_item.h"

namespace scenes {

using engine::Color;
using engine::Object;
using engine::Vec2;

namespace {
namespace palette = kit::palette;
// The iris cover: the ground colour deepened, so that the screen behind reads as gone.
constexpr Color kNight = kit::Rgb(0x0E1024);

// A white disc with a one-pixel soft rim, made once.
const engine::render::Sprite* Disc() {
  // The lambda runs on the first call only; later calls return the stored pointer, so the bitmap
  // is drawn and added under its name once.
  static const engine::render::Sprite* disc = [] {
    const int d = 48;
    engine::render::Bitmap bitmap = engine::render::Bitmaps::Solid(d, d, Color::White());
    const float r = d / 2.0f;
    for (int y = 0; y < d; ++y)
      for (int x = 0; x < d; ++x) {
        float distance = std::hypot(x + 0.5f - r, y + 0.5f - r);
        // Alpha falls from 1 to 0 over the last unit before the radius of 24. A pixel whose centre
        // lies 23 or less from the middle is opaque, one at 23.5 gets 0.5, and one at 24 or more
        // is clear.
        float alpha = std::clamp(r - distance, 0.0f, 1.0f);
        // Adding 0.5 rounds to the nearest step, so an alpha of 0.5 is stored as 128. The colour
        // bits stay white even where alpha is 0, so the rim has no dark fringe of its own.
        bitmap.pixels[y * d + x] = 0x00FFFFFFu | (static_cast<uint32_t>(alpha * 255 + 0.5f) << 24);
      }
    return engine::render::Sprites::Add("framework/disc", bitmap);
  }();
  return disc;
}

engine::Image& PanelImage(Object& o) {
  auto& image = o.Add<engine::Image>();
  image.SetSprite(engine::render::Sprites::Get("panel"));
  image.SetType(engine::ImageType::Sliced);
  return image;
}

}  // namespace

void BuildToastItem(Object& root) {
  root.SetName("ToastItem");
  auto& toast = root.Add<Korvex::Core::UI::ToastItem>();
  toast.group = &root.Add<engine::CanvasGroup>();
  toast.group->SetBlocksRaycasts(false);
  toast.rectTrs = &root;
  PanelImage(root).SetRaycastTarget(false);
  // The pill fits its text: 56 units of panel on each side, 30 above and below.
  auto& row = root.Add<engine::HorizontalLayoutGroup>();
  row.SetPadding({56, 56, 30, 30});
  // The row sizes the text from its preferred size, and the fitter below sizes the root from the
  // row. A text 300 units wide gives a pill of 56 + 300 + 56 = 412.
  row.SetChildControlWidth(true);
  row.SetChildControlHeight(true);
  auto& fit = root.Add<engine::ContentSizeFitter>();
  fit.SetHorizontalFit(engine::FitMode::PreferredSize);
  fit.SetVerticalFit(engine::FitMode::PreferredSize);
  Object& text = Object::CreateUI("toastTxt", &root);
  toast.toastTxt = &text.Add<engine::Text>();
  kit::StyleText(*toast.toastTxt, 46);
  // Without wrapping, the preferred width is that of the whole line, so a longer message widens
  // the pill instead of adding lines.
  toast.toastTxt->SetWrap(false);
}

void BuildLoadingItem(Object& root) {
  root.SetName("LoadingItem");
  root.Rect()->Stretch();
  auto& item = root.Add<Korvex::Core::UI::LoadingItem>();
  item.canvasGroup = &root.Add<engine::CanvasGroup>();
  auto& dim = root.Add<engine::Image>();
  dim.SetColor({palette::Ground.r, palette::Ground.g, palette::Ground.b, 0.6f});

  Object& card = Object::CreateUI("card", &root);
  card.Rect()->SetSizeDelta({260, 260});
  PanelImage(card);
  Object& ring = Object::CreateUI("ring", &card);
  ring.Rect()->SetSizeDelta({180, 180});
  ring.Rect()->SetAnchoredPosition({0, 4});  // the panel's lip sits at its foot
  // The dots are children of the ring, so turning the ring carries them round while the card stays
  // still.
  item.rotateTarget = &ring;
  // Ten dots round the ring, clockwise from the top; the last is the bright head, the others its tail.
  constexpr int kDots = 10;
  for (int k = 0; k < kDots; ++k) {
    // The step of 36 degrees is 360 / kDots and must change with it. Dot 0 sits at 90 degrees, the
    // top; dot 1 at 54 degrees lands near (38.8, 53.4), up and to the right.
    float angle = (90.0f - 36.0f * k) * engine::kDegToRad;
    // Runs from 0 to 1 with both ends reached, which needs at least two dots. Dot 0 is 18 units
    // wide with alpha 0.18, dot 9 is 32 wide with alpha 1. The head leads its tail only when the
    // ring turns clockwise.
    float t = static_cast<float>(k) / (kDots - 1);
    Object& dot = Object::CreateUI("dot" + std::to_string(k), &ring);
    dot.Rect()->SetAnchoredPosition({std::cos(angle) * 66, std::sin(angle) * 66});
    float size = 18 + 14 * t;
    dot.Rect()->SetSizeDelta({size, size});
    auto& image = dot.Add<engine::Image>();
    image.SetSprite(Disc());
    image.SetColor({palette::Gold.r, palette::Gold.g, palette::Gold.b, 0.18f + 0.82f * t});
    image.SetRaycastTarget(false);
  }
}

void BuildLoadingItemCutoutMask(Object& root) {
  root.SetName("LoadingItemCutoutMask");
  root.Rect()->Stretch();
  auto& iris = root.Add<Korvex::Core::UI::LoadingItemCutoutMask>();
  iris.canvasGroup = &root.Add<engine::CanvasGroup>();
  iris.boundsParent = &root;
  Object& cover = Object::CreateUI("cutoutMask", &root);
  cover.Rect()->Stretch();
  auto& cutout = cover.Add<engine::IrisCutout>();
  cutout.SetColor(kNight);
  cutout.SetSegments(128);
  iris.cutoutMask = &cutout;
  // Created after the cover so that it draws over it, hole included. It has the cover's colour, so
  // raising its alpha fills the hole without a visible edge; it starts at 0 to leave the hole
  // open.
  Object& black = Object::CreateUI("centerBlack", &root);
  black.Rect()->Stretch();
  black.Add<engine::Image>().SetColor(kNight);
  black.Get<engine::Image>()->SetRaycastTarget(false);
  iris.centerBlack = &black.Add<engine::CanvasGroup>();
  iris.centerBlack->SetAlpha(0);
}

void RegisterOverlayTemplates() {
  engine::Templates::RegisterUI("ToastItem", BuildToastItem);
  engine::Templates::RegisterUI("LoadingItem", BuildLoadingItem);
  engine::Templates::RegisterUI("LoadingItemCutoutMask", BuildLoadingItemCutoutMask);
}

}  // namespace scenes
