/*
 * Builds the battle pass popup and the row template for its list. A row holds a stage box with a
 * progress bar, a free reward card and a premium one; TrackItem makes both cards. The popup itself
 * has a panel, column heads and a scrolling list, and it hands the list and the row template to
 * Games::BattlePassPopup, so no row is made here. The columns of the rows and the heads share the
 * same width constants but have offsets of their own, so they must be changed together.
 */
#include "scenes/screens/battle_pass/battle_pass_popup_view.h"

#include <fmt/format.h>

#include "game/screens/battle_pass/battle_pass_popup.h"
#include "game/screens/battle_pass/group_reward_battle_pass_view.h"
#include "game/screens/battle_pass/item_reward_battle_pass.h"
#include "platform/canvas/box_layout_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_mask.h"
#include "platform/canvas/scroll_rect.h"
#include "platform/render/sprites.h"
#include "platform/scene/template.h"
#include "scenes/kit/kit.h"

namespace scenes::screens {

using engine::Object;
using engine::render::Sprites;
using namespace kit;

namespace {

constexpr Vec2 kPanelSize{980, 1540};
constexpr float kStageWidth = 190;
constexpr float kItemWidth = 320;
// Each card gets this many reward lines. Two take 2 * 64 + 6 = 134 of the column's 184 - 32 = 152
// units, so a third would not fit.
constexpr int kRewardViews = 2;

// One track's card: its rewards side by side, the claimed tick, the premium lock and the red dot.
Games::ItemRewardBattlePass& TrackItem(Object& row, std::string name, float x, bool premium) {
  Object& o = Object::CreateUI(std::move(name), &row);
  Placement::At({0, 0.5f}, {0, 0.5f}, {x, 0}).Size({kItemWidth, 184}).Apply(*o.Rect(), {0, 0});
  auto& image = o.Add<engine::Image>();
  image.SetSprite(Sprites::Get("inset"));
  image.SetType(engine::ImageType::Sliced);
  auto& button = o.Add<engine::Button>();
  button.SetPressedScale(0.96f);
  auto& item = o.Add<Games::ItemRewardBattlePass>();
  item.myBtn = &button;
  // The rewards stand in a column centred on the card; hidden ones take no room.
  Object& column = Object::CreateUI("rewards", &o);
  column.Rect()->Stretch(20, 16, 20, 16);
  auto& layout = column.Add<engine::VerticalLayoutGroup>();
  layout.SetSpacing(6);
  layout.SetChildAlignment(engine::ChildAlignment::MiddleCenter);
  layout.SetChildControlWidth(true);
  layout.SetChildForceExpandWidth(true);
  // The column sets the width of its lines but leaves their height alone, so each keeps the 64
  // given to it below.
  layout.SetChildControlHeight(false);
  for (int i = 0; i < kRewardViews; ++i) {
    Object& slot = Object::CreateUI(fmt::format("RewardView{}", i), &column);
    Center().Size({kItemWidth - 40, 64}).Apply(*slot.Rect(), {0, 0});
    auto& view = slot.Add<Games::RewardView>();
    view.rewardText = &Label(slot, "rewardText", "", Fill(), 44);
    item.rewardViews.push_back(&view);
  }
  Object& claimed = Object::CreateUI("claimedObj", &o);
  claimed.Rect()->Stretch();
  auto& shade = claimed.Add<engine::Image>();
  shade.SetSprite(Sprites::Get("inset"));
  shade.SetType(engine::ImageType::Sliced);
  shade.SetColor(palette::Outline.WithAlpha(0.5f));
  // The shade covers the whole card, so it must let taps through to the card's button.
  shade.SetRaycastTarget(false);
  Icon(claimed, "check", "glyph_check", TopRight({10, 10}).Size({76, 76})).SetColor(palette::Go);
  claimed.SetActive(false);
  item.claimedObj = &claimed;
  // Only the premium card gets a lock. On the free card lockedObj keeps its default, so code that
  // uses the field must allow for a card without one.
  if (premium) {
    // The premium rewards stay readable under the lock, which sits in the card's corner.
    Object& lock = Object::CreateUI("lockedObj", &o);
    lock.Rect()->Stretch();
    auto& dim = lock.Add<engine::Image>();
    dim.SetSprite(Sprites::Get("inset"));
    dim.SetType(engine::ImageType::Sliced);
    dim.SetColor(palette::Outline.WithAlpha(0.45f));
    dim.SetRaycastTarget(false);
    Icon(lock, "padlock", "lock", TopRight({10, 8}).Size({60, 68}));
    lock.SetActive(false);
    item.lockedObj = &lock;
  }
  // The dot is made last, after the shade and the lock, and like them starts hidden.
  Object& dot = RedDot(o, "iconNotifyObj");
  dot.SetActive(false);
  item.iconNotifyObj = &dot;
  return item;
}

void BuildRow(Object& root) {
  // The zero width leaves the row's width to its anchors. The height of 224 gives the 184 high
  // cards 20 units above and below.
  root.Rect()->SetSizeDelta({0, 224});
  auto& row = root.Add<Games::GroupRewardBattlePassView>();
  Object& stage = Panel(root, "stage", Placement::At({0, 0.5f}, {0, 0.5f}, {14, 0}).Size({kStageWidth, 184}));
  row.levelTxt = &Label(stage, "levelTxt", "", Top(22).Size({170, 70}), kTitleTextSize);
  // A bar under the stage that fills once the campaign has reached it.
  Object& track = Inset(stage, "progressTrack", Bottom(28).Size({150, 40}));
  // The fill keeps 5 units clear of the track on every side, and the image is cut from the side by
  // its fill amount, so progress is shown without resizing it.
  Object& fill = Object::CreateUI("progressFill", &track);
  fill.Rect()->Stretch(5, 5, 5, 5);
  auto& fillImage = fill.Add<engine::Image>();
  fillImage.SetSprite(Sprites::Get("bar_fill_gold"));
  fillImage.SetType(engine::ImageType::Filled);
  fillImage.SetFill(engine::ImageFill::Horizontal);
  fillImage.SetRaycastTarget(false);
  row.progressFill = &fillImage;
  // The free card starts at 190 + 40 = 230 and ends at 550; the premium one starts at 190 + 60 +
  // 320 = 570, leaving 20 between them.
  row.itemFreeReward = &TrackItem(root, "itemFreeReward", kStageWidth + 40, false);
  row.itemPremiumReward = &TrackItem(root, "itemPremiumReward", kStageWidth + 60 + kItemWidth, true);
}

void BuildPopup(Object& root) {
  root.SetName("BattlePassPopup");
  auto& popup = root.Add<Games::BattlePassPopup>();
  Object& panel = PopupPanel(root, "Battle Pass", kPanelSize);
  // PopupPanel brings its own close button, found here by name; the lookup is used without a
  // check, so the name must match.
  popup.closeBtn = panel.Find("closeButton")->Get<engine::Button>();
  Object& heads = Object::CreateUI("heads", &panel);
  TopBand(70, 146, 24).Apply(*heads.Rect(), {0, 0});
  // The heads' offsets, 24, 240 and 580, are each 10 more than those of the columns in BuildRow,
  // 14, 230 and 570. Move a column in both places.
  Label(heads, "stageHead", "Stage", Placement::At({0, 0.5f}, {0, 0.5f}, {24, 0}).Size({kStageWidth, 60}),
        40);
  Label(heads, "freeHead", "Free",
        Placement::At({0, 0.5f}, {0, 0.5f}, {kStageWidth + 50, 0}).Size({kItemWidth, 60}), 44);
  engine::Text& premium = Label(
      heads, "premiumHead", "Premium",
      Placement::At({0, 0.5f}, {0, 0.5f}, {kStageWidth + 70 + kItemWidth, 0}).Size({kItemWidth, 60}), 44);
  premium.SetColor(palette::Gold);

  // The list's inset is its viewport, and its content holds the rows the recycling list places.
  Object& list = Inset(panel, "scrollerView", Fill({24, 28, 24, 226}));
  Object& viewport = Object::CreateUI("viewport", &list);
  // These margins keep the rows off the list's border, and the mask added next cuts off what
  // scrolls past them.
  viewport.Rect()->Stretch(6, 10, 6, 10);
  viewport.Add<engine::RectMask>();
  Object& content = Object::CreateUI("content", &viewport);
  // Pinned to the viewport's top edge over its full width, with the pivot at the top, so the
  // content grows downwards as its height is set.
  Placement::Between({0, 1}, {1, 1}).Pivot({0.5f, 1}).Apply(*content.Rect(), {0, 0});
  auto& scroll = list.Add<engine::ScrollRect>();
  scroll.SetViewport(viewport.Rect());
  scroll.SetContent(content.Rect());
  scroll.SetHorizontal(false);
  scroll.SetVertical(true);
  scroll.SetMovement(engine::MovementType::Elastic);
  auto& cells = list.Add<engine::RecyclingList>();
  cells.SetSpacing(8);
  cells.SetPadding(8, 8);
  // Keeps rows ready up to 120 units outside the viewport, about half a row, so they are in place
  // before they scroll into view.
  cells.SetOverscan(120);
  popup.scrollerView = &cells;
  popup.cellViewPrefab = engine::Templates::Find(kBattlePassRowTemplate);
}

}  // namespace

void RegisterBattlePassTemplates() {
  // The row is registered first because BuildPopup looks it up by this name.
  engine::Templates::RegisterUI(kBattlePassRowTemplate, BuildRow);
  engine::Templates::RegisterUI("BattlePassPopup", BuildPopup);
}

}  // namespace scenes::screens
