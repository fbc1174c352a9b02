/*
 * Builds the widgets of the dungeon tab and its two popups, and hands their parts to the Games
 * components, which keep pointers to them. Two DungeonArt tables feed the same builders, so the
 * dragon and zombie dungeons differ in data and not in code. BuildDungeonScreen makes a card from
 * each table, while the single DungeonPopup takes a flow view from each over one shared panel and
 * enter button. The tutorial steps cross these pieces: a card's hint waits for the navigation
 * step, and the enter hint waits for the card's. RegisterDungeonPopups has to run before either
 * popup is asked for by name.
 */
#include "scenes/dungeon/dungeon_views.h"

#include <string>
#include <string_view>

#include "game/data/tutorial/tutorial_type.h"
#include "game/screens/dungeon/dungeon_end_popup.h"
#include "game/screens/dungeon/dungeon_popup.h"
#include "game/screens/tabs/custom_button.h"
#include "platform/canvas/image.h"
#include "platform/render/sprites.h"
#include "platform/render/ui_particle_system.h"
#include "platform/scene/template.h"
#include "scenes/forge/button_color_view.h"
#include "scenes/forge/forge_templates.h"
#include "scenes/hud/hud_layout.h"
#include "scenes/hud/red_dot_marks.h"
#include "scenes/hud/tutorial_marks.h"
#include "scenes/kit/kit.h"
#include "ui/change_active_game_object.h"
#include "ui/custom_select_views.h"

namespace scenes::dungeon {

using engine::Object;
using engine::render::Sprites;
using Games::HandleNotifyType;
using hud::TutorialType;
using kit::Placement;
using kit::Vec2;

namespace {

// What tells the two dungeons apart on the tab and in the popup.
struct DungeonArt {
  // Prefix for object names in the shared popup, as in "dragonRibbon" and "zombieRibbon", so it
  // must differ between the dungeons.
  const char* name;
  const char* door;
  const char* map;
  const char* key;
  const char* reward;
  const char* rewardName;
  engine::Color tint;
  // The notification that drives the red dot on this dungeon's card.
  HandleNotifyType freeKey;
  // The three steps run in the order nav, card, enter: each of the later two names the one before
  // it as its prerequisite.
  TutorialType cardTutorial;
  TutorialType navTutorial;
  TutorialType enterTutorial;
};
const DungeonArt kDragon{"dragon",
                         "door_dragon",
                         "map_dragon_lair",
                         "key_dragon",
                         "brick",
                         "Bricks",
                         kit::Rgb(0xFF6B4A),
                         HandleNotifyType::CanPlayFreeDungeonDragon,
                         TutorialType::DungeonDragonButton,
                         TutorialType::NavDungeonDragonButton,
                         TutorialType::DungeonEnterDragonButton};
const DungeonArt kZombie{"zombie",
                         "door_zombie",
                         "map_graveyard",
                         "key_zombie",
                         "bone",
                         "Bones",
                         kit::Rgb(0x9BE564),
                         HandleNotifyType::CanPlayFreeDungeonZombie,
                         TutorialType::DungeonZombieButton,
                         TutorialType::NavDungeonZombieButton,
                         TutorialType::DungeonEnterZombieButton};

constexpr float kCardSides = 30;
// Room for the title and the refill countdown: the countdown starts 116 down and is 76 high, so it
// ends at 192, inside these 210.
constexpr float kHeaderHeight = 210;
constexpr float kComingSoonHeight = 150;

// A piece of a map, framed: the dungeon's own ground behind its door.
Object& Scene(Object& parent, std::string name, const DungeonArt& art, const Placement& at) {
  Object& frame = kit::Inset(parent, std::move(name), at);
  Object& ground = Object::CreateUI("ground", &frame);
  ground.Rect()->Stretch(10, 10, 10, 10);
  auto& map = ground.Add<engine::Image>();
  map.SetSprite(Sprites::Get(art.map));
  // Dims the map to four fifths, so that the door drawn over it stands out.
  map.SetColor(engine::Color{0.8f, 0.8f, 0.8f, 1});
  // The map must not catch taps, or it would keep them from the card's button beneath it.
  map.SetRaycastTarget(false);
  kit::Icon(frame, "door", art.door, kit::Fill(28));
  return frame;
}

// A sliced box with a line of text on it; the text shows `sprite` for its "<sprite index=0>".
engine::Text& Counter(Object& parent, std::string name, std::string_view sprite, const Placement& at,
                      float size) {
  Object& box = kit::Inset(parent, std::move(name), at);
  engine::Text& text = kit::Label(box, "value", "", kit::Fill({16, 4, 16, 4}), size);
  // An empty id leaves the text without sprites, as for the countdown and the difficulty level.
  if (!sprite.empty()) text.SetSprites({Sprites::Get(sprite)});
  return text;
}

Games::DungeonElementUI& Card(Object& parent, std::string name, const DungeonArt& art, const Placement& at) {
  Object& card = kit::Panel(parent, std::move(name), at);
  // Inactive while it is put together, so that the components do not start before their pointers
  // are set; the last step turns it on again.
  card.SetActive(false);
  auto& button = card.Add<Games::CustomButton>();
  button.maxScale = 1.03f;
  auto& ui = card.Add<Games::DungeonElementUI>();
  ui.MyButton = &button;

  // The picture takes 26 to 406 from the card's left edge, which is why the texts beside it begin
  // at 430.
  Scene(card, "scene", art,
        Placement::Between({0, 0}, {0, 1}, {0, 26, 0, 26}).Width(380).Pivot({0, 0.5f}).Move({26, 0}));
  ui.titleText =
      &kit::Label(card, "titleText", "", Placement::At({0, 1}, {0, 1}, {430, -36}).Size({560, 84}), 56);
  ui.titleText->SetColor(art.tint);
  kit::Label(card, "rewardCaption", "Rewards", Placement::At({0, 1}, {0, 1}, {430, -140}).Size({260, 56}), 38)
      .SetAlignment(engine::TextAlign::Left);
  kit::Pill(card, "reward", art.reward, art.rewardName,
            Placement::At({0, 1}, {0, 1}, {470, -206}).Size({300, 84}));
  kit::Label(card, "keyCaption", "Keys", Placement::At({0, 1}, {0, 1}, {430, -310}).Size({260, 56}), 38)
      .SetAlignment(engine::TextAlign::Left);
  ui.keyCountText =
      &Counter(card, "keyCountText", art.key, Placement::At({0, 1}, {0, 1}, {430, -376}).Size({240, 90}), 48);

  // The face of the card's tap: a go button's look that does not take the tap itself.
  Object& play = Object::CreateUI("play", &card);
  Placement::At({1, 0}, {1, 0}, {-34, 40}).Size({250, 110}).Apply(*play.Rect(), {0, 0});
  auto& face = play.Add<engine::Image>();
  face.SetSprite(Sprites::Get(kit::ButtonSprite(kit::ButtonColor::Go)));
  face.SetType(engine::ImageType::Sliced);
  face.SetRaycastTarget(false);
  kit::Label(play, "label", "Play", kit::Fill({10, 18, 10, 6}), 48);

  // Locked: darkened under a padlock, and no red dot.
  Object& lock = kit::Lock(card, "lockView");
  // The kit's lock brings its own small padlock; it is hidden in favour of the big one added next.
  if (Object* small = lock.Find("padlock")) small->SetActive(false);
  kit::Icon(lock, "bigPadlock", "lock", kit::Center().Size({150, 170}));
  Object& dot = hud::AddHideableRedDot(card, {art.freeKey});
  auto& look = card.Add<Korvex::Core::UI::ChangeActiveGameObject>();
  // Selected means locked here: selecting the view shows the lock and hides the red dot, and
  // deselecting does the reverse.
  look.activeObjects.push_back(&lock);
  look.disableObjects.push_back(&dot);
  auto& views = card.Add<Korvex::Core::UI::CustomSelectViews>();
  views.views.push_back(&look);
  ui.lockCustomSelectViews = &views;

  // Static, so that the pointer passed below stays valid after Card returns; both cards share it.
  // The play face spans 40 to 150 above the card's bottom and this placement starts at 130, so it
  // overlaps the face's top by 20.
  static const Placement kOnPlay = Placement::At({1, 0}, {0.5f, 0}, {-150, 130}).Size({96, 96});
  hud::AddPrerequisiteTutorial(card, art.cardTutorial, {art.navTutorial}, &kOnPlay);
  card.SetActive(true);
  return ui;
}

}  // namespace

Games::DungeonScreen& BuildDungeonScreen(Object& view) {
  // The view is still inactive on return, so even the cards, which are switched on again below,
  // wait until the caller shows it.
  view.SetActive(false);
  // The tab covers the fight.
  auto& ground = view.Add<engine::Image>();
  ground.SetColor(kit::palette::Ground);
  auto& screen = view.Add<Games::DungeonScreen>();

  Object& body = Object::CreateUI("DungeonScreen", &view);
  body.Rect()->Stretch(0, kit::kTabBarHeight, 0, hud::kTopBarHeight);
  kit::Title(body, "title", "Dungeons", kit::TopBand(90, 20, 60));
  screen.refreshTimeText = &Counter(body, "refreshTimeText", "", kit::TopBand(76, 116, 230), 36);

  // The two cards share the height between the header and the card still to come, which changes with the
  // window's shape.
  Object& cards = Object::CreateUI("cards", &body);
  // The bottom 180 clears the coming-soon panel, which spans 16 to 166, and leaves a gap of 14.
  cards.Rect()->Stretch(0, kComingSoonHeight + 30, 0, kHeaderHeight);
  // The dragon takes the upper half and the zombie the lower; each gives up 12 at the middle line,
  // so 24 lies between them at any height.
  screen.dragonBossUI = &Card(cards, "dragonBossUI", kDragon,
                              Placement::Between({0, 0.5f}, {1, 1}, {kCardSides, 12, kCardSides, 0}));
  screen.zombieHordeUI = &Card(cards, "zombieHordeUI", kZombie,
                               Placement::Between({0, 0}, {1, 0.5f}, {kCardSides, 0, kCardSides, 12}));

  // The dungeon still to come: a tap says so.
  Object& soon = kit::Panel(body, "comingSoonButton", kit::BottomBand(kComingSoonHeight, 16, kCardSides));
  auto& soonButton = soon.Add<Games::CustomButton>();
  soonButton.maxScale = 1.03f;
  kit::Label(soon, "label", "More dungeons coming soon", kit::Fill({150, 10, 40, 10}), 44);
  // The padlock spans 44 to 124 from the left, inside the 150 that the label leaves free.
  kit::Icon(soon, "padlock", "lock", Placement::At({0, 0.5f}, {0.5f, 0.5f}, {84, 0}).Size({80, 90}));
  screen.comingSoonButton = &soonButton;
  return screen;
}

namespace {

// The reward's burst over the popup when a sweep pays.
engine::UIParticleSystem& Burst(Object& parent, std::string name, std::string_view sprite) {
  Object& o = Object::CreateUI(std::move(name), &parent);
  Placement::At({0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40}).Size({10, 10}).Apply(*o.Rect(), {0, 0});
  auto& fx = o.Add<engine::UIParticleSystem>();
  engine::ParticleSettings& s = fx.Settings();
  s.looping = false;
  // Stays silent when the popup opens; it has to be played from outside, once for each burst.
  s.playOnAwake = false;
  s.duration = 0.8f;
  s.rateOverTime = 0;
  // All 14 pieces leave at time zero, as the steady rate is nil. The particle cap below equals
  // this count, so raise both together or the cap cuts the burst.
  s.bursts = {{0, 14}};
  s.maxParticles = 14;
  s.startLifetime = {0.6f, 0.9f};
  s.startSpeed = {500, 900};
  s.startSize = {56, 80};
  s.startRotation = {-40, 40};
  // Pulls the pieces back down: one shot straight up at 700 peaks after half a second, 175 up, and
  // is falling when its life of at least 0.6 seconds ends.
  s.gravity = {0, -1400};
  s.shape = engine::EmitShape::Cone;
  s.arc = 80;
  s.radius = 30;
  s.sprite = Sprites::Get(sprite);
  fx.SetRaycastTarget(false);
  return fx;
}

// Called once per dungeon on the same panel and button, so the two looks lie on top of each other
// and the popup has to show one at a time.
Games::DungeonFlowView FlowView(Object& panel, Object& enterButton, const DungeonArt& art) {
  Games::DungeonFlowView view;
  view.RibbonView = &Scene(panel, std::string(art.name) + "Ribbon", art, kit::TopBand(420, 140, 40));
  // Centred on the left edge of the reward counter: the counter spans -110 to 190 across and -830
  // to -940 down, so its left edge has its middle at (-110, -885).
  view.RewardView = &kit::Icon(panel, std::string(art.name) + "Reward", art.reward,
                               Placement::At({0.5f, 1}, {0.5f, 0.5f}, {-110, -885}).Size({120, 120}))
                         .Owner();
  // The enter hint of this dungeon, its hand and what hears the button, lives in this dungeon's own look
  // over the shared button: while the other dungeon is shown it neither shows nor completes.
  Object& tutorial = Object::CreateUI(std::string(art.name) + "Tutorial", &enterButton);
  // Fills the button, so that the hint moved in from the button keeps the same area to be laid out
  // against.
  tutorial.Rect()->Stretch();
  auto& hint = hud::AddPrerequisiteTutorial(enterButton, art.enterTutorial, {art.cardTutorial});
  hint.Owner().SetParent(&tutorial);
  // The hand is an object of its own and may be unset, so it is moved separately from the hint.
  if (Games::Scripts::Tutorial::TutorialUI* hand = hint.tutorialUI.Get()) hand->Owner().SetParent(&tutorial);
  view.TutorialView = &tutorial;
  // The popup's key counter is built without a sprite because the key differs by dungeon; its id
  // travels with the view instead.
  view.SpriteAsset = art.key;
  return view;
}

void BuildDungeonPopup(Object& root) {
  root.SetName("DungeonPopup");
  auto& popup = root.Add<Games::DungeonPopup>();
  Object& panel = forge::PanelWithoutClose(root, "Dungeon", {1000, 1260});
  popup.closeButton = &forge::CloseButton(panel);
  // The path has to match the names that the forge panel gives its title bar, and the result is
  // used without a null check.
  popup.titleText = panel.Find("titleBar/title")->Get<engine::Text>();

  kit::Label(panel, "levelCaption", "Difficulty",
             Placement::At({0.5f, 1}, {0.5f, 1}, {-150, -590}).Size({300, 56}), 38);
  popup.levelText =
      &Counter(panel, "levelText", "", Placement::At({0.5f, 1}, {0.5f, 1}, {-150, -650}).Size({280, 96}), 52);
  kit::Label(panel, "keyCaption", "Keys", Placement::At({0.5f, 1}, {0.5f, 1}, {170, -590}).Size({300, 56}),
             38);
  popup.keyCountText = &Counter(panel, "keyCountText", "",
                                Placement::At({0.5f, 1}, {0.5f, 1}, {170, -650}).Size({280, 96}), 52);
  kit::Label(panel, "rewardCaption", "Reward", Placement::At({0.5f, 1}, {0.5f, 1}, {0, -770}).Size({400, 56}),
             38);
  popup.rewardText =
      &Counter(panel, "rewardText", "", Placement::At({0.5f, 1}, {0.5f, 1}, {40, -830}).Size({300, 110}), 60);
  popup.rewardText->SetColor(kit::palette::Gold);

  kit::KitButton& sweep = kit::TextButton(panel, "sweepButton", kit::ButtonColor::Go, "Sweep",
                                          kit::Bottom(60).Move({-230, 0}).Size({400, 140}));
  // The button's selected state swaps its face between gold and neutral, replacing the colour it
  // was built with.
  popup.sweepButton = &forge::SelectButton(sweep, kit::ButtonColor::Gold, kit::ButtonColor::Neutral);
  kit::KitButton& enter =
      kit::PrimaryButton(panel, "enterButton", "Enter", kit::Bottom(60).Move({230, 0}).Size({400, 140}));
  popup.enterButton = &enter;
  // The ad's mark is in the label, beside "Watch", so the face carries no icon of its own.
  kit::KitButton& ads = kit::TextButton(panel, "adsButton", kit::ButtonColor::Info, "",
                                        kit::Bottom(60).Move({230, 0}).Size({400, 140}));
  // Same place and size as the enter button, so the two are alternatives; with both active this
  // one, added later, covers the other.
  popup.adsButton = &ads;
  if (Object* label = ads.Owner().Find("face/label")) {
    popup.keyCountByAdsText = label->Get<engine::Text>();
    popup.keyCountByAdsText->SetSprites({Sprites::Get("glyph_ad")});
    // The text can vary in length, so its size is fitted between 28 and 44 to stay on the face.
    popup.keyCountByAdsText->SetFitToSize(28, 44);
  }
  kit::Label(panel, "sweepHint", "Sweep: the reward now, no fight", kit::BottomBand(50, 216, 40), 30);

  // Needs the enter button to exist already, since each view hangs its hint there.
  popup.dungeonFlowViews = {FlowView(panel, enter.Owner(), kDragon), FlowView(panel, enter.Owner(), kZombie)};
  // Added after the panel's other parts, so that the pieces fly in front of them.
  popup.dragonParticle = &Burst(panel, "dragonParticle", kDragon.reward);
  popup.zombieParticle = &Burst(panel, "zombieParticle", kZombie.reward);
}

void BuildDungeonEndPopup(Object& root) {
  root.SetName("DungeonEndPopup");
  auto& popup = root.Add<Games::DungeonEndPopup>();
  // Collecting is the only way out: no close button, and the backdrop takes every tap, the tab bar's too.
  Object& panel = forge::PanelWithoutClose(root, "Victory!", {900, 860});
  kit::Icon(panel, "chest", "glyph_chest_open", kit::Top(150).Size({260, 260}));
  kit::Label(panel, "rewardCaption", "Reward", kit::TopBand(56, 430, 60), 40);
  // The counter ends 620 down. The button's top is at 660, being 140 high and 60 above the bottom
  // of an 860 panel, so 40 stays free between them.
  popup.rewardText = &Counter(panel, "rewardText", "", kit::Top(500).Size({360, 120}), 64);
  popup.rewardText->SetColor(kit::palette::Gold);
  popup.enterButton = &kit::PrimaryButton(panel, "enterButton", "Collect", kit::Bottom(60).Size({440, 140}));
}

}  // namespace

// Each builder gives its root the same name as its template here, so a rename has to be made in
// both places.
void RegisterDungeonPopups() {
  engine::Templates::RegisterUI("DungeonPopup", BuildDungeonPopup);
  engine::Templates::RegisterUI("DungeonEndPopup", BuildDungeonEndPopup);
}

}  // namespace scenes::dungeon
