/*
 * Builds the bar and returns its component with pointers to the avatar, the labels and both
 * counters. Each counter is a pill with a view component that writes to the pill's text; the gem
 * one also holds the coin and minus-text templates and serves as a landing point. The content
 * object stays inactive until the last pointer is stored, so nothing on it starts half connected.
 */
#include "scenes/hud/top_bar_view.h"

#include <string>
#include <string_view>

#include "game/screens/hud/currency_destination_point.h"
#include "game/screens/hud/player_currency_view.h"
#include "game/screens/hud/player_resources_view.h"
#include "platform/render/sprites.h"
#include "platform/scene/template.h"
#include "scenes/hud/fly_to_templates.h"
#include "scenes/hud/hud_layout.h"
#include "scenes/kit/kit.h"

namespace scenes::hud {

using engine::Object;
using namespace scenes::kit;

namespace {

// A kit pill whose icon is drawn by the text itself, at the head of "<sprite index=0>{amount}".
engine::Text& CounterPill(Object& parent, std::string name, std::string_view icon) {
  engine::Text& text = Pill(parent, std::move(name), icon, "", Right(20).Size({240, 64}));
  Object& pill = *text.Owner().Parent();
  // The text draws the icon itself, so the pill's own is hidden to avoid showing it twice, and the
  // text is stretched over the freed space.
  pill.Find("icon")->SetActive(false);
  text.Owner().Rect()->Stretch(16, 2, 16, 0);
  // The list has one entry, which makes this icon the one that index 0 in the text refers to.
  text.SetSprites({engine::render::Sprites::Get(icon)});
  return text;
}

// The gem counter with its coin spray: coins land on its number.
Object& GemCounter(Object& parent) {
  engine::Text& text = CounterPill(parent, "gemsText", "gem");
  Object& pill = *text.Owner().Parent();
  // Set up once its fields are set.
  pill.SetActive(false);
  auto& view = pill.Add<Games::PlayerCurrencyView>();
  view.type = Games::PlayerCurrencyType::Gem;
  view.playerCurrencyTxt = &text;
  view.coinPrefab = engine::Templates::Find(kGemCoinTemplate);
  view.spawnerPrefab = engine::Templates::Find(kCurrencySpawnerTemplate);
  view.textFlyPrefab = engine::Templates::Find(kMinusTextTemplate);
  view.targetFly = &text.Owner();
  pill.Add<Games::CurrencyDestinationPoint>().SetCurrencyView(&view);
  // The content above is still inactive at this point, so the pill's components wait for
  // BuildTopBar to switch it on.
  pill.SetActive(true);
  return pill;
}

Object& BoneCounter(Object& parent) {
  engine::Text& text = CounterPill(parent, "bonesText", "bone");
  Object& pill = *text.Owner().Parent();
  // Left inactive on return. This pill has the same place and size as the gem pill, so only one of
  // the two should be shown at a time.
  pill.SetActive(false);
  auto& view = pill.Add<Games::PlayerResourcesView>();
  view.type = Games::PlayerResourcesType::Bone;
  view.playerCurrencyTxt = &text;
  return pill;
}

}  // namespace

Games::TopBarUI& BuildTopBar(Object& parent) {
  // The band is 24 units taller than the bar and shifted outwards; the content's insets take that
  // back, leaving 164 - 24 = 140 units of height.
  Object& bar = Panel(parent, "TopBar", TopBand(kTopBarHeight + 24, -24, -24));
  Object& content = Object::CreateUI("content", &bar);
  Fill({24, 0, 24, 24}).Apply(*content.Rect(), {0, 0});
  content.SetActive(false);

  auto& top = content.Add<Games::TopBarUI>();
  KitButton& avatar =
      IconButton(content, "avatarButton", "avatar_hero", Left(16).Size({112, 112}), ButtonColor::Info);
  top.profileButton = &avatar;
  // The path must match the children that IconButton builds, because the result is used directly.
  top.avatarImage = avatar.Owner().Find("face/icon")->Get<engine::Image>();
  top.nicknameText = &Label(content, "nicknameText", "", TopLeft({144, 8}).Size({270, 52}), 40);
  top.nicknameText->SetAlignment(engine::TextAlign::Left);
  top.powerText = &Pill(content, "powerText", "glyph_power", "", BottomLeft({160, 14}).Size({230, 56}));
  top.titleText = &Title(content, "titleText", "", Center({60, 0}).Size({250, 72}));
  top.GemView = &GemCounter(content);
  top.BoneView = &BoneCounter(content);

  content.SetActive(true);
  return top;
}

}  // namespace scenes::hud
