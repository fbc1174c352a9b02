/*
 * Builds the wings tab: a title and mine button on top, a draggable carousel of wings below them,
 * and a panel with the details, costs and actions. The helpers each build one part, store its
 * widgets in that part's game component and return the component, and BuildWingCraftScreen links
 * them all to the WingCraftScreen. The carousel gets its slots from a separate template, so
 * RegisterWingTemplates has to run before the screen is built.
 */
#include "scenes/wings/wing_screen_view.h"

#include <string>

#include "game/screens/wings/wing_craft_screen.h"
#include "game/screens/wings/wing_detail_area_ui.h"
#include "game/screens/wings/wing_element_ui.h"
#include "game/screens/wings/wing_infinite_looping_ui.h"
#include "game/screens/wings/wing_item_element_ui.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_mask.h"
#include "platform/canvas/scroll_rect.h"
#include "platform/render/sprites.h"
#include "platform/scene/template.h"
#include "scenes/forge/button_color_view.h"
#include "scenes/hud/hud_layout.h"
#include "scenes/hud/tutorial_marks.h"
#include "scenes/kit/kit.h"

namespace scenes::wings {

using engine::Object;
using engine::render::Sprites;
using namespace scenes::kit;

namespace {

// A slot is 300 wide with 30 between slots: a viewport no wider than three slots and two gaps keeps the
// neighbours on both sides within a drag's reach.
constexpr Vec2 kSlotSize{300, 300};
constexpr float kSlotSpacing = 30;
// Three slots and two gaps come to 3 * 300 + 2 * 30 = 960, so a width of 940 keeps within that
// limit with 20 to spare.
constexpr Vec2 kViewportSize{940, 440};
constexpr Vec2 kCardSize{220, 220};

// The size is handed to Apply apart from the placement; callers that stretch with Fill take their
// size from the margins and pass zero.
Object& Holder(Object& parent, std::string name, const Placement& at, Vec2 size) {
  Object& o = Object::CreateUI(std::move(name), &parent);
  at.Apply(*o.Rect(), size);
  return o;
}

// Makes a picture that keeps its proportions and lets taps through. With an empty sprite name none
// is set, which suits images whose art is chosen later.
engine::Image& Picture(Object& parent, std::string name, std::string_view sprite, const Placement& at,
                       Vec2 size) {
  Object& o = Holder(parent, std::move(name), at, size);
  auto& image = o.Add<engine::Image>();
  if (!sprite.empty()) image.SetSprite(Sprites::Get(sprite));
  image.SetPreserveAspect(true);
  image.SetRaycastTarget(false);
  return image;
}

// A slot: the glow that marks the middle one, the wing over it. Neither takes taps, so a press anywhere
// on the row drags it.
void BuildWingSlot(Object& root) {
  root.Rect()->SetSize(kSlotSize);
  Picture(root, "GlowImage", "wing_glow", Center(), {280, 280});
  Picture(root, "WingIcon", "", Center(), {180, 180});
  // No fields are wired here, so this builder leaves the two pictures reachable by their names
  // only.
  root.Add<Games::WingElementUI>();
}

engine::Text& Body(Object& parent, std::string name, const Placement& at, float size,
                   engine::TextAlign align) {
  engine::Text& text = Label(parent, std::move(name), "", at, size);
  text.SetAlignment(align);
  text.SetWrap(true);
  return text;
}

// Builds the stage, the scroller in it, and the masked viewport and content within that. The
// component returned sits on the scroller, whose parent is the stage; BuildWingCraftScreen relies
// on that to place the arrows.
Games::WingInfiniteLoopingUI& Carousel(Object& parent) {
  Object& stage = Inset(parent, "wingCarousel", TopBand(kViewportSize.y + 30, 120, 30));
  Picture(stage, "pedestal", "wing_pedestal", Center({0, -130}), {400, 120});
  Object& scroller = Holder(stage, "WingInfiniteLoopingUI", Center(), kViewportSize);
  // The scroller's own picture takes the presses that start between wings.
  auto& catcher = scroller.Add<engine::Image>();
  catcher.SetColor(engine::Color::Clear());
  Object& viewport = Object::CreateUI("viewport", &scroller);
  viewport.Rect()->Stretch();
  viewport.Add<engine::RectMask>();
  Object& content = Object::CreateUI("content", &viewport);
  // As wide as five slots without gaps, 1500. No slot is made here; the carousel gets the template
  // and spacing for them.
  content.Rect()->SetSize({kSlotSize.x * 5, kViewportSize.y});
  // Ahead of the scroll view, so that it hears a drag begin and end.
  auto& carousel = scroller.Add<Games::WingInfiniteLoopingUI>();
  auto& scroll = scroller.Add<engine::ScrollRect>();
  scroll.SetViewport(viewport.Rect());
  scroll.SetContent(content.Rect());
  carousel.scrollView = &scroll;
  carousel.content = &content;
  carousel.slotTemplate = engine::Templates::Find(kWingSlotTemplate);
  carousel.itemSpacing = kSlotSpacing;
  carousel.sideScale = 0.62f;
  carousel.sideOffsetY = 10;
  return carousel;
}

// The layers are drawn in the order made: the faded feather, the item over it, then the star and
// the level. The star is the bgRarityImage here, a small badge that sticks out 14 past the top
// left corner and not a full background.
Games::WingItemElementUI& ItemCard(Object& parent, const Placement& at) {
  Object& card = Holder(parent, "WingItemElementUI", at, kCardSize);
  auto& item = card.Add<Games::WingItemElementUI>();
  item.placeholderImage = &Picture(card, "placeholder", "wing_feather", Fill(48), {0, 0});
  item.placeholderImage->SetColor(palette::Outline.WithAlpha(0.55f));
  item.itemImage = &Picture(card, "itemImage", "", Fill(30), {0, 0});
  item.bgRarityImage = &Picture(card, "bgRarityImage", "glyph_star", TopLeft({-14, -14}), {72, 72});
  item.levelText = &Label(card, "levelText", "", BottomBand(48, 8, 10), 34);
  return item;
}

// Returns the select component, not the button: selected shows the go colour, unselected the
// neutral one.
Korvex::Core::UI::CustomSelectButton& CostButton(Object& parent, std::string name, std::string_view label,
                                                 const Placement& at) {
  KitButton& button = PrimaryButton(parent, std::move(name), label, at);
  return forge::SelectButton(button, ButtonColor::Go, ButtonColor::Neutral);
}

Games::WingDetailAreaUI& DetailArea(Object& parent) {
  // The top margin of 610 leaves 20 under the carousel's stage, which ends at 120 + 470 = 590.
  Object& panel = Panel(parent, "WingDetailAreaUI", Fill({30, 16, 30, 610}));
  auto& detail = panel.Add<Games::WingDetailAreaUI>();
  detail.wingNameText = &Title(panel, "wingNameText", "", TopBand(64, 20, 270));

  // The rarity's frame with the item card on it, at the left.
  Object& cardSpot = Holder(panel, "card", TopLeft({44, 110}), kCardSize);
  engine::Image& rarity = Picture(cardSpot, "rarityTypeImage", "frame_common", Center(), {160, 160});
  // Undoes what Picture sets, so that the frame fills its square whatever the sprite's
  // proportions.
  rarity.SetPreserveAspect(false);
  // Brings the 160 frame up to the card's size, 220 / 160 = 1.375. The scale would also enlarge
  // anything put under the frame, so the item card is its sibling and comes after it to be drawn
  // on top.
  rarity.GetTransform().SetLocalScale(kCardSize.x / 160);
  detail.rarityTypeImage = &rarity;
  detail.itemElementUI = &ItemCard(cardSpot, Center());

  Object& marker = Panel(panel, "equippedTextObject", TopRight({24, 20}).Size({230, 64}));
  Label(marker, "equippedText", "Equipped", Fill(4), 34).SetColor(palette::Go);
  detail.equippedTextObject = &marker;

  // Stretches between 300 from the panel's left and 40 from its right, hung 100 below the top. The
  // left margin clears the card, which ends at 44 + 220 = 264.
  Object& stats =
      Inset(panel, "stats",
            Placement::Between({0, 1}, {1, 1}, {300, 0, 40, 0}).Pivot({0.5f, 1}).Move({0, -100}).Height(320));
  detail.baseStatText = &Body(stats, "baseStatText", Fill({24, 14, 24, 18}), 40, engine::TextAlign::TopLeft);
  // Starts 146 down the same box, which leaves the base stats 128 of height below their own margin
  // of 18.
  detail.subStatText = &Body(stats, "subStatText", Fill({24, 10, 24, 146}), 32, engine::TextAlign::TopLeft);

  // The costs and the craft or level-up button; only one of the two shows.
  Object& costs = Inset(panel, "costs", BottomBand(170, 170, 40));
  // The right margin of 430 keeps the text off the button, which takes up 20 + 360 = 380 from that
  // side. Both cost texts lie on this same spot.
  detail.craftRecourceText =
      &Body(costs, "craftRecourceText", Fill({30, 10, 430, 10}), 44, engine::TextAlign::Left);
  detail.levelUpRecourceText =
      &Body(costs, "levelUpRecourceText", Fill({30, 10, 430, 10}), 44, engine::TextAlign::Left);
  detail.craftButton = &CostButton(costs, "craftButton", "Craft", Right(20).Size({360, 128}));
  detail.lvlUpWingButton = &CostButton(costs, "lvlUpWingButton", "Level Up", Right(20).Size({360, 128}));
  return detail;
}

}  // namespace

void RegisterWingTemplates() { engine::Templates::RegisterUI(kWingSlotTemplate, BuildWingSlot); }

void BuildWingCraftScreen(Object& view) {
  // The tab manager finds the screen on the view itself.
  auto& screen = view.Add<Games::WingCraftScreen>();
  screen.screenType = Games::ScreenType::WingCraftScreen;
  // Between the top bar and the tab bar, over the fight.
  Object& root = Holder(view, "wingScreen", Fill({0, kTabBarHeight - 8, 0, hud::kTopBarHeight - 8}), {0, 0});
  root.Add<engine::Image>().SetSprite(Sprites::Get("main_backdrop"));

  Title(root, "title", "Wings", TopBand(90, 24, 300));
  screen.miningButton = &TextButton(root, "miningButton", ButtonColor::Gold, "Mine",
                                    TopRight({30, 14}).Size({240, 110}), "tool_pickaxe");
  // The mine's first hint, beside the button, which stands at the screen's right edge.
  static const kit::Placement kMineHint = kit::Placement::At({0, 0.5f}, {1, 0.5f}, {-8, 0}).Size({96, 96});
  hud::AddTutorial(screen.miningButton->Owner(), hud::TutorialType::MiningButton, &kMineHint);

  Games::WingInfiniteLoopingUI& carousel = Carousel(root);
  // The arrows go on the stage, outside the masked viewport, so they are neither clipped nor
  // dragged along. Made after the scroller, they lie in front of it.
  Object& stage = *carousel.Owner().Parent();
  screen.wingLeftButton = &IconButton(stage, "wingLeftButton", "glyph_left", Left(-10), ButtonColor::Info);
  screen.wingRightButton =
      &IconButton(stage, "wingRightButton", "glyph_right", Right(-10), ButtonColor::Info);
  screen.wingInfiniteLoopingUI = &carousel;

  Games::WingDetailAreaUI& detail = DetailArea(root);
  Object& panel = detail.Owner();
  // Equip and Remove share one spot, so with both shown Remove would cover Equip. They reach 24 +
  // 124 = 148 up the panel, below the costs box that starts at 170.
  screen.equipButton = &PrimaryButton(panel, "equipButton", "Equip", Bottom(24).Size({400, 124}));
  screen.unEquipButton = &DangerButton(panel, "unEquipButton", "Remove", Bottom(24).Size({400, 124}));
  screen.wingDetailAreaUI = &detail;
}

}  // namespace scenes::wings
