/*
 * Fills one scrolling list with rows and cards, top to bottom in the order they are made. Each
 * card gets a game component, and pointers to its texts, images and buttons are stored in that
 * component's fields; list components in turn collect their cards by index. Prices, amounts and
 * most titles start blank and are written through those pointers. Buy and exchange buttons are
 * wrapped in a select button, whose selected state picks the colour. Row heights are fixed sums of
 * card heights and gaps, so card sizes, view counts and row heights have to change together.
 */
#include "scenes/screens/shop/shop_view.h"

#include <string>

#include <fmt/format.h>

#include "game/screens/shop/booster_exchange_shop_pack.h"
#include "game/screens/shop/booster_permanent.h"
#include "game/screens/shop/daily_deal_pack.h"
#include "game/screens/shop/gem_pack.h"
#include "game/screens/shop/gem_progress_bar_pack.h"
#include "game/screens/shop/resources_exchange_shop_pack.h"
#include "game/screens/shop/shop_screen.h"
#include "platform/canvas/image.h"
#include "platform/render/sprites.h"
#include "scenes/forge/bar_fill.h"
#include "scenes/forge/button_color_view.h"
#include "scenes/hud/hud_layout.h"
#include "scenes/kit/kit.h"
#include "ui/base_select_view.h"

namespace scenes::screens {

using engine::Object;
using engine::render::Sprites;
using namespace kit;
using Korvex::Core::UI::CustomSelectButton;

namespace {

// The width of a row inside the list.
constexpr float kRowWidth = 1004;
// Used both between the cards of a grid and between the rows of the list, so a change moves both
// and alters the computed card widths.
constexpr float kGap = 16;
// Four cards in two columns make the two lines that the booster row's height allows for; a fifth
// would start a third line below the row.
constexpr int kBoosterViews = 4;
constexpr int kToolViews = 4;
constexpr int kGemViews = 4;
constexpr int kGemSteps = 4;
constexpr int kDealRewardViews = 6;

// A bare container of fixed size with no picture of its own. Children are placed from its edges
// and nothing grows it, so the caller has to pass a height that holds all of them.
Object& Row(Object& list, std::string name, float height) {
  Object& row = Object::CreateUI(std::move(name), &list);
  Center().Size({kRowWidth, height}).Apply(*row.Rect(), {0, 0});
  return row;
}

// The title sits in a list row of its own, so it scrolls along with its section.
void SectionTitle(Object& list, std::string name, std::string_view title) {
  Object& row = Row(list, std::move(name), 76);
  Title(row, "title", title, Fill({12, 0, 12, 0})).SetAlignment(engine::TextAlign::Left);
}

// Card i of a grid of `columns`, `size` apart by the gap, from the row's top left.
Placement GridCell(int i, int columns, Vec2 size) {
  // For card 3 of 2 columns at 494 by 320, x is 1 * (494 + 16) = 510 and y is 1 * (320 + 16) =
  // 336; its right edge, 510 + 494, lands exactly on the row's 1004.
  const float x = static_cast<float>(i % columns) * (size.x + kGap);
  // The division is done on integers before the cast; dividing floats would give card 1 of 2 half
  // a line of offset.
  const float y = static_cast<float>(i / columns) * (size.y + kGap);
  return TopLeft({x, y}).Size(size);
}

// A gold button named "exchangeBtn" whose label is the pack's price in gems.
KitButton& PriceButton(Object& card, const Placement& at, engine::Text** label) {
  // Returns the plain button and hands its text back through `label`, because the callers go on to
  // wrap the button in different looks. `label` is written without a check, so it must not be
  // null.
  KitButton& button = TextButton(card, "exchangeBtn", ButtonColor::Gold, "", at);
  // The path names the children TextButton makes, and the result is used at once, so it has to
  // follow any change to the kit's button.
  engine::Text* text = button.Owner().Find("face/label")->Get<engine::Text>();
  // The gem is given to the text itself instead of being laid out as an icon, so it can stand
  // among the price's characters.
  text->SetSprites({Sprites::Get("gem")});
  *label = text;
  return button;
}

// A booster's button is the ad colour for the pack that costs an ad, gold for a priced one, and neutral
// while it cannot be paid.
class BoosterButtonLook : public Korvex::Core::UI::BaseSelectView {
 public:
  // Both are set by BoosterCard after the look is added; ChangeSelect still copes with either
  // being empty.
  engine::Ref<KitButton> button;
  engine::Ref<Games::BoosterExchangeShopPack> pack;

  // Unselected is neutral whatever the pack costs. Selected is the ad colour if the pack's info
  // says it is paid by an ad, and gold otherwise, which includes a pack that has no info yet. The
  // info is read on each call, so a new packInfo shows its colour only at the next ChangeSelect.
  void ChangeSelect(bool selected) override {
    SetIsSelected(selected);
    const bool byAds = pack && pack->packInfo && pack->packInfo->isByAds;
    if (button)
      button->SetColor(!selected ? ButtonColor::Neutral : byAds ? ButtonColor::Info : ButtonColor::Gold);
  }
};

// Builds card i of the booster grid, (1004 - 16) / 2 = 494 wide, and returns its component so that
// the list can keep it. The red dot and the remaining time start hidden, and the pack holds
// pointers to both to show them.
Games::BoosterExchangeShopPack& BoosterCard(Object& row, int i) {
  const Vec2 size{(kRowWidth - kGap) / 2, 320};
  Object& card = Panel(row, fmt::format("BoosterExchangeShopPack{}", i), GridCell(i, 2, size));
  auto& pack = card.Add<Games::BoosterExchangeShopPack>();
  pack.iconImg = &Icon(card, "iconImg", "glyph_boost", TopLeft({20, 22}).Size({100, 100}));
  engine::Text& reward = Label(card, "rewardExchangeTxt", "", TopLeft({132, 24}).Size({330, 56}), 44);
  reward.SetAlignment(engine::TextAlign::Left);
  pack.rewardExchangeTxt = &reward;
  engine::Text& duration = Label(card, "timeRewardExchangeText", "", TopLeft({132, 84}).Size({150, 44}), 36);
  duration.SetAlignment(engine::TextAlign::Left);
  duration.SetColor(palette::Info);
  pack.timeRewardExchangeText = &duration;
  // Shares a line with the duration: that ends at 132 + 150 = 282, and this starts at 494 - 24 -
  // 170 = 300, so both can show at once.
  engine::Text& left = Label(card, "timeToRemainingTxt", "", TopRight({24, 84}).Size({170, 44}), 36);
  left.SetAlignment(engine::TextAlign::Right);
  left.SetColor(palette::Gold);
  left.Owner().SetActive(false);
  pack.timeToRemainingTxt = &left;
  engine::Text* price = nullptr;
  KitButton& button = PriceButton(card, Bottom(24).Size({420, 124}), &price);
  pack.priceExchangeTxt = price;
  auto& look = button.Owner().Add<BoosterButtonLook>();
  // Filled before SelectWithLook receives the look, so that any ChangeSelect call from then on
  // finds both the button and the pack.
  look.button = &button;
  look.pack = &pack;
  pack.exchangeBtn = &forge::SelectWithLook(button, look);
  Object& dot = RedDot(card, "notifyObj");
  dot.SetActive(false);
  pack.notifyObj = &dot;
  return pack;
}

void BuildBoosters(Object& list) {
  SectionTitle(list, "boosterTitle", "Exp Boosters");
  // Two lines of cards and the gap between them, 656 in all. The 320 is the card height set in
  // BoosterCard and has to stay equal to it.
  Object& row = Row(list, "BoosterListExchangePack", 2 * 320 + kGap);
  auto& boosters = row.Add<Games::BoosterListExchangePack>();
  for (int i = 0; i < kBoosterViews; ++i) boosters.boostExchangePacks.push_back(&BoosterCard(row, i));

  Object& forever = Panel(list, "BoosterPermanent", Center().Size({kRowWidth, 200}));
  auto& permanent = forever.Add<Games::BoosterPermanent>();
  Icon(forever, "icon", "glyph_boost", Left(24).Size({130, 130}));
  // Spans 110 to 174 across, over the icon's 24 to 154, and is made after it so as to be drawn on
  // top.
  Icon(forever, "star", "glyph_star", Left(110).Move({0, 40}).Size({64, 64}));
  engine::Text& title = Label(forever, "titlePackTxt", "", Left(180).Size({440, 70}), 46);
  title.SetAlignment(engine::TextAlign::Left);
  permanent.titlePackTxt = &title;
  KitButton& buy = TextButton(forever, "buyBtn", ButtonColor::Go, "Get", Right(24).Size({300, 124}));
  // Points at the label that now reads "Get", so a price written here replaces that word.
  permanent.pricePackTxt = buy.Owner().Find("face/label")->Get<engine::Text>();
  permanent.buyBtn = &forge::SelectButton(buy, ButtonColor::Go, ButtonColor::Neutral);
}

// Lays out the tool packs in the same two-column grid as the boosters, but with the stock
// two-colour select button: gold when selected, neutral when not.
void BuildTools(Object& list) {
  SectionTitle(list, "toolTitle", "Mining Tools");
  const Vec2 size{(kRowWidth - kGap) / 2, 300};
  Object& row = Row(list, "ResourcesListExchangePack", 2 * size.y + kGap);
  auto& tools = row.Add<Games::ResourcesListExchangePack>();
  for (int i = 0; i < kToolViews; ++i) {
    Object& card = Panel(row, fmt::format("ResourcesExchangeShopPack{}", i), GridCell(i, 2, size));
    auto& pack = card.Add<Games::ResourcesExchangeShopPack>();
    pack.iconImg = &Icon(card, "iconImg", "tool_drill", TopLeft({30, 22}).Size({120, 120}));
    engine::Text& reward = Label(card, "rewardExchangeTxt", "", TopLeft({170, 44}).Size({290, 70}), 46);
    reward.SetAlignment(engine::TextAlign::Left);
    pack.rewardExchangeTxt = &reward;
    engine::Text* price = nullptr;
    // PriceButton sets `price` while this call's arguments are evaluated, so the text pointer may
    // be copied to the pack only after the statement.
    pack.exchangeBtn = &forge::SelectButton(PriceButton(card, Bottom(24).Size({420, 124}), &price),
                                            ButtonColor::Gold, ButtonColor::Neutral);
    pack.priceExchangeTxt = price;
    tools.ResourcesExchangePacks.push_back(&pack);
  }
}

// The day's ad bar: a track with a marker per step at the step's end, and the ad button.
Games::GemProgressBarPack& GemBar(Object& list) {
  // Returns the bar's component because the gem list, built after it, keeps a pointer to it.
  Object& card = Panel(list, "GemProgressBarPack", Center().Size({kRowWidth, 330}));
  auto& bar = card.Add<Games::GemProgressBarPack>();
  Label(card, "caption", "Watch ads for gems", TopLeft({30, 22}).Size({560, 60}), 44)
      .SetAlignment(engine::TextAlign::Left);

  Object& track = Object::CreateUI("track", &card);
  TopLeft({40, 150}).Size({640, 56}).Apply(*track.Rect(), {0, 0});
  auto& back = track.Add<engine::Image>();
  back.SetSprite(Sprites::Get("bar_back"));
  back.SetType(engine::ImageType::Sliced);
  Object& inner = Object::CreateUI("inner", &track);
  // The margin of 6 keeps the fill inside the track's border; the fill then stretches over this
  // inner box, not over the track.
  inner.Rect()->Stretch(6, 6, 6, 6);
  Object& fill = Object::CreateUI("progressFillImg", &inner);
  fill.Rect()->Stretch();
  auto& fillImage = fill.Add<engine::Image>();
  fillImage.SetSprite(Sprites::Get("bar_fill_blue"));
  fillImage.SetType(engine::ImageType::Sliced);
  fillImage.SetRaycastTarget(false);
  fill.Add<forge::BarFill>();
  bar.progressFillImg = &fillImage;

  for (int i = 0; i < kGemSteps; ++i) {
    // The markers stand at 0.25, 0.5, 0.75 and 1 of the track. The cast comes before the division,
    // which on integers would give 0 for all but the last.
    const float at = static_cast<float>(i + 1) / kGemSteps;
    // Holds where each step starts, 0, 0.25, 0.5 and 0.75, one step behind the marker of the same
    // index.
    bar.progressSteps.push_back(static_cast<float>(i) / kGemSteps);
    Object& marker = Object::CreateUI(fmt::format("ItemGemProcess{}", i), &track);
    // The last marker is pulled 20 to the left. It then spans 605 to 715 on the card, clear of the
    // ad button that starts at 1004 - 24 - 260 = 720; centred on the track's end it would reach
    // 735.
    Placement::At({at, 0.5f}, {0.5f, 0.5f}, {i + 1 == kGemSteps ? -20.0f : 0.0f, 0})
        .Size({110, 110})
        .Apply(*marker.Rect(), {0, 0});
    auto& step = marker.Add<Games::ItemGemProcess>();
    Object& badge = Panel(marker, "badge", Fill());
    Icon(badge, "gemIcon", "gem", Top(8).Size({52, 52}));
    step.gem = &Label(badge, "gem", "", Bottom(6).Size({90, 44}), 34);
    // Made after the badge, so that when it is shown its shade and check cover the gem and the
    // amount.
    Object& done = Object::CreateUI("collected", &marker);
    done.Rect()->Stretch();
    auto& shade = done.Add<engine::Image>();
    shade.SetSprite(Sprites::Get("inset"));
    shade.SetType(engine::ImageType::Sliced);
    shade.SetColor(palette::Outline.WithAlpha(0.55f));
    shade.SetRaycastTarget(false);
    Icon(done, "check", "glyph_check", Fill(18)).SetColor(palette::Go);
    done.SetActive(false);
    step.collected = &done;
    bar.listRewardByStepsTxt.push_back(&step);
  }

  KitButton& watch = AdButton(card, "watchAdsBtn", "Watch", BottomRight({24, 60}).Size({260, 124}));
  bar.watchAdsBtn = &forge::SelectButton(watch, ButtonColor::Info, ButtonColor::Neutral);
  // Hung on the button, not on the card, so the dot marks the button itself.
  Object& dot = RedDot(watch.Owner(), "notifyObj");
  bar.notifyObj = &dot;
  return bar;
}

void BuildGems(Object& list) {
  SectionTitle(list, "gemTitle", "Gems");
  // The gem list redraws the bar each time it is enabled.
  Games::GemProgressBarPack& bar = GemBar(list);
  // Four cards and three gaps fill the row: (1004 - 48) / 4 = 239 each. With four views in four
  // columns there is a single line, so the row is just one card high.
  const Vec2 size{(kRowWidth - 3 * kGap) / 4, 330};
  Object& row = Row(list, "GemListPack", size.y);
  auto& gems = row.Add<Games::GemListPack>();
  gems.gemProgressBarPack = &bar;
  for (int i = 0; i < kGemViews; ++i) {
    Object& card = Panel(row, fmt::format("GemPack{}", i), GridCell(i, 4, size));
    auto& pack = card.Add<Games::GemPack>();
    Icon(card, "icon", "gem", Top(22).Size({110, 110}));
    engine::Text& amount = Label(card, "amountPackTxt", "", Top(140).Size({210, 56}), 42);
    amount.SetSprites({Sprites::Get("gem")});
    pack.amountPackTxt = &amount;
    KitButton& buy = TextButton(card, "buyBtn", ButtonColor::Go, "", Bottom(20).Size({200, 112}));
    pack.pricePackTxt = buy.Owner().Find("face/label")->Get<engine::Text>();
    pack.buyBtn = &forge::SelectButton(buy, ButtonColor::Go, ButtonColor::Neutral);
    gems.gemPacks.push_back(&pack);
  }
}

// All deals share this layout; the type stored in the component is what tells one from another.
void BuildDeal(Object& list, Games::DailyDealShopPackType type, std::string name) {
  Object& card = Panel(list, std::move(name), Center().Size({kRowWidth, 300}));
  auto& deal = card.Add<Games::DailyDealPack>();
  deal.dailyDealShopPackType = type;
  engine::Text& title = Label(card, "titleTxt", "", TopLeft({30, 20}).Size({600, 60}), 46);
  title.SetAlignment(engine::TextAlign::Left);
  title.SetColor(palette::Gold);
  deal.titleTxt = &title;
  // Up to six rewards, three to a line, each in its own pill; the unused ones are hidden.
  for (int i = 0; i < kDealRewardViews; ++i) {
    // Pills step by 222 across and 92 down, which leaves gaps of 16 and 12. The last one, i = 5,
    // starts at x 468 and y 188 and ends at 674 and 268, inside the card's 300 and short of the
    // buy button at 1004 - 24 - 270 = 710.
    Object& o = Inset(
        card, fmt::format("RewardView{}", i),
        TopLeft({24 + static_cast<float>(i % 3) * 222, 96 + static_cast<float>(i / 3) * 92}).Size({206, 80}));
    auto& view = o.Add<Games::RewardView>();
    engine::Text& text = Label(o, "rewardText", "", Fill(Insets::Sides(12, 4)), 40);
    view.rewardText = &text;
    deal.rewardViews.push_back(&view);
  }
  KitButton& buy = TextButton(card, "buyBtn", ButtonColor::Go, "", Right(24).Move({0, -30}).Size({270, 124}));
  deal.priceTxt = buy.Owner().Find("face/label")->Get<engine::Text>();
  deal.buyBtn = &forge::SelectButton(buy, ButtonColor::Go, ButtonColor::Neutral);
}

void BuildDeals(Object& list) {
  SectionTitle(list, "dealTitle", "Daily Deals");
  BuildDeal(list, Games::DailyDealShopPackType::DungeonDealPack, "DungeonDealPack");
  BuildDeal(list, Games::DailyDealShopPackType::PetDealPack, "PetDealPack");
  BuildDeal(list, Games::DailyDealShopPackType::GemDealPack, "GemDealPack");
}

}  // namespace

// Puts the screen component on the view itself, then the ground, then the list, so that the list
// is drawn over the ground.
void BuildShopScreen(Object& view) {
  view.Add<Games::ShopScreen>();
  // The shop covers the fight behind it.
  Object& ground = Object::CreateUI("ground", &view);
  // Negative margins carry the ground 400 past each edge of the view, so no strip of the fight
  // shows around it.
  ground.Rect()->Stretch(-400, -400, -400, -400);
  ground.Add<engine::Image>().SetColor(palette::Ground);
  // The margins run left, bottom, right, top: the list stops 6 above the tab bar and 10 below the
  // top bar.
  engine::ScrollRect& scroll =
      ScrollList(view, "ShopList", Fill({16, kTabBarHeight + 6, 16, hud::kTopBarHeight + 10}), kGap);
  // Rows go under the scroll's content object; anything added to the view instead would stay put
  // while the list scrolls.
  Object& list = scroll.Content()->Owner();
  BuildBoosters(list);
  BuildTools(list);
  BuildGems(list);
  BuildDeals(list);
}

}  // namespace scenes::screens
