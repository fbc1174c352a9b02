/*
 * Builds the kit's widgets on a test screen, drives them with simulated pointer events and frames,
 * and checks the geometry, sprites and text that result. Each test starts from the fixture's
 * Screen(), adds widgets through the kit's builder functions and then advances time with Frame or
 * Frames before reading what input or tweens have changed. Positions are compared as world rects
 * with a small tolerance, in canvas units with y pointing up. Sprites are compared by id, which
 * ties a widget's state to the picture it shows.
 */
#include <cmath>
#include <limits>

#include "platform/canvas/image.h"
#include "platform/canvas/scroll_rect.h"
#include "tests/scenes/kit/kit_fixture.h"

namespace scenes::kit::testing {
namespace {

TEST_F(KitTest, PlacementsPutRectsWhereTheirNamesSay) {
  Object& screen = Screen();
  Object& parent = Object::CreateUI("parent", &screen);
  parent.Rect()->SetSizeDelta({1000, 800});  // centred: x -500..500, y -400..400
  struct Case {
    const char* name;
    Placement at;
    Rect want;  // x, y, width, height in canvas units
  };
  // Offsets run inward from the named edge. Top(140) puts the rect's upper edge at 400 - 140 =
  // 260, so with a height of 100 its y is 160. TopRight({20, 30}) ends at x 480 and y 370, which
  // gives the corner 280, 270. Fill takes left, bottom, right and top margins: the width is 1000 -
  // 10 - 30 = 960 and the height 800 - 20 - 40 = 740. A band takes its height, its distance from
  // the edge and a side margin: 400 - 20 - 150 = 230.
  const Case cases[] = {
      {"top", Top(140), {-100, 160, 200, 100}},
      {"bottom", Bottom(60), {-100, -340, 200, 100}},
      {"left", Left(30), {-470, -50, 200, 100}},
      {"right", Right(30), {270, -50, 200, 100}},
      {"center", Center({10, -20}), {-90, -70, 200, 100}},
      {"topRight", TopRight({20, 30}), {280, 270, 200, 100}},
      {"bottomLeft", BottomLeft({20, 30}), {-480, -370, 200, 100}},
      {"sized", Top(0).Size({50, 40}), {-25, 360, 50, 40}},
      {"fill", Fill({10, 20, 30, 40}), {-490, -380, 960, 740}},
      {"topBand", TopBand(150, 20, 5), {-495, 230, 990, 150}},
      {"bottomBand", BottomBand(150, 20, 5), {-495, -380, 990, 150}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Object& o = Object::CreateUI(c.name, &parent);
    // The second argument is the size used when the placement brings none. Size, Fill and the
    // bands override it, Size in both directions: the "sized" case comes out as 50 by 40, not 200
    // by 100.
    c.at.Apply(*o.Rect(), {200, 100});
    Rect got = o.Rect()->WorldRect();
    EXPECT_NEAR(got.x, c.want.x, 0.01f);
    EXPECT_NEAR(got.y, c.want.y, 0.01f);
    EXPECT_NEAR(got.width, c.want.width, 0.01f);
    EXPECT_NEAR(got.height, c.want.height, 0.01f);
  }
}

TEST_F(KitTest, TextsAreWhiteOutlinedAndNeverSmallerThanTheMinimum) {
  Object& screen = Screen();
  for (float asked : {12.0f, 28.0f, 44.0f}) {
    Text& text = Label(screen, "label", "Hello", Center(), asked);
    // A request under the minimum is raised to it and a larger one is kept as asked, so the
    // expected size is the larger of the two.
    EXPECT_EQ(text.FontSize(), std::max(asked, kMinTextSize));
    EXPECT_EQ(text.GetColor(), Color::White());
    EXPECT_EQ(text.OutlineColor(), Color::Hex("#14162B"));
    EXPECT_GT(text.OutlineWidth(), 0);
    EXPECT_TRUE(text.FitToSize());
    // A label that caught raycasts would take the taps meant for the button beneath it.
    EXPECT_FALSE(text.RaycastTarget());
  }
}

TEST_F(KitTest, AButtonShowsItsPressedSpriteAndDropsItsFaceWhileHeld) {
  Object& screen = Screen();
  KitButton& button = PrimaryButton(screen, "equipButton", "Equip", Center());
  int clicks = 0;
  button.OnClick().Add([&] { ++clicks; });
  Image& image = *button.Get<Image>();
  RectTransform& face = *button.Face();
  ASSERT_NE(image.GetSprite(), nullptr);
  EXPECT_EQ(image.GetSprite()->id, "button_go");
  // Read before the press, since both the drop and the return of the face are measured against it.
  float restingY = face.WorldRect().Center().y;

  Vec2 centre = EventSystem::CenterOf(button.Owner());
  Pointer(PointerKind::Down, centre);
  Frame();
  EXPECT_TRUE(button.ShowsPressed());
  EXPECT_EQ(image.GetSprite()->id, "button_go_pressed");
  // Y points up, so a smaller value means that the face has moved down, here by more than 5 units.
  EXPECT_LT(face.WorldRect().Center().y, restingY - 5);
  // The sprite and the face change within one frame, but the scale is tweened and needs this time
  // to settle at 0.92.
  Frames(0.3f);
  EXPECT_NEAR(button.GetTransform().LocalScale().x, 0.92f, 1e-4f);

  // A quick release ends at full size: it kills the press tween before starting its own.
  Pointer(PointerKind::Up, centre);
  Frame();
  Frames(0.1f);
  EXPECT_NEAR(button.GetTransform().LocalScale().x, 1, 1e-4f);
  EXPECT_FALSE(button.ShowsPressed());
  EXPECT_EQ(image.GetSprite()->id, "button_go");
  EXPECT_NEAR(face.WorldRect().Center().y, restingY, 0.01f);
  EXPECT_EQ(clicks, 1);

  // Repainting while held keeps the pressed look, in the new colour.
  Pointer(PointerKind::Down, centre);
  Frame();
  button.SetColor(ButtonColor::Danger);
  EXPECT_EQ(image.GetSprite()->id, "button_danger_pressed");
  // A button deactivated while held comes back resting, at full size.
  Frames(0.1f);
  button.Owner().SetActive(false);
  // No frame runs between the deactivation and these checks, so the reset has to happen in the
  // deactivation itself. A tween would be too late, because the scale must already be exactly 1.
  EXPECT_EQ(image.GetSprite()->id, "button_danger");
  EXPECT_EQ(button.GetTransform().LocalScale().x, 1);
}

TEST_F(KitTest, TapTargetsAreNeverSmallerThan96) {
  Object& screen = Screen();
  // Each size asked for is too small in at least one direction. The icon button is narrow but tall
  // (40 by 200), which shows that width and height are raised separately.
  Button* buttons[] = {
      &IconButton(screen, "icon", "glyph_close", Center().Size({40, 200})),
      &DangerButton(screen, "sell", "Sell", Center().Size({60, 60})),
      &ImageButton(screen, "chest", "glyph_plus", Center().Size({50, 50})),
      ItemCell(screen, "cell", Center().Size({64, 64})).GetButton(),
  };
  for (Button* b : buttons) {
    SCOPED_TRACE(b->Owner().Name());
    Rect r = b->Owner().Rect()->WorldRect();
    EXPECT_GE(r.width, kMinTapSize);
    EXPECT_GE(r.height, kMinTapSize);
  }
}

TEST_F(KitTest, ABarFillsItsAmountAndClampsTheRest) {
  Object& screen = Screen();
  ProgressBar& bar = Bar(screen, "levelBar", BarColor::Gold, Center().Size({600, 56}), "Lv.3");
  // The fill is looked up by its path below the bar, so renaming either child breaks this test.
  Object& fill = *bar.Owner().Find("track/fill");
  Frame();
  EXPECT_FALSE(fill.ActiveSelf());  // nothing filled yet
  EXPECT_EQ(bar.Label()->Value(), "Lv.3");

  struct Case {
    float value, want;
  };
  // Values above 1 end at 1 and negative ones at 0. NaN needs its own case because every ordered
  // comparison with it is false, so a plain min/max clamp can let it through; here it must read as
  // 0.
  for (Case c :
       {Case{0.25f, 0.25f}, Case{1.5f, 1}, Case{-1, 0}, Case{std::numeric_limits<float>::quiet_NaN(), 0}}) {
    SCOPED_TRACE(c.value);
    bar.SetValue(c.value);
    EXPECT_EQ(bar.Value(), c.want);
    // An amount of 0 switches the fill object off instead of leaving it at zero width.
    EXPECT_EQ(fill.ActiveSelf(), c.want > 0);
  }
  bar.SetValue(0.25f);
  Rect track = bar.Owner().Find("track")->Rect()->WorldRect();
  // The fill's width is a share of the track, not of the whole bar: a value of 0.25 gives a
  // quarter of the track's width.
  EXPECT_NEAR(fill.Rect()->WorldRect().width, track.width * 0.25f, 0.01f);
  bar.SetLabel("");
  EXPECT_FALSE(bar.Label()->Owner().ActiveSelf());
}

TEST_F(KitTest, AnItemCellIsFramedByRarityAndShowsItsLevel) {
  Object& screen = Screen();
  ItemSlot& slot = ItemCell(screen, "slot0", Center());
  EXPECT_TRUE(slot.IsEmpty());
  EXPECT_EQ(slot.Frame()->GetSprite()->id, "frame_empty");
  EXPECT_FALSE(slot.IconImage()->Owner().ActiveSelf());
  EXPECT_FALSE(slot.LevelText()->Owner().ActiveSelf());

  const render::Sprite* icon = render::Sprites::Get("glyph_plus");
  // The arguments are the icon, the rarity index and the level: 3 picks the epic frame and 7
  // becomes "Lv.7".
  slot.Show(icon, 3, 7);
  EXPECT_FALSE(slot.IsEmpty());
  EXPECT_EQ(slot.Frame()->GetSprite()->id, "frame_epic");
  EXPECT_EQ(slot.IconImage()->GetSprite(), icon);
  EXPECT_TRUE(slot.IconImage()->Owner().ActiveSelf());
  EXPECT_EQ(slot.LevelText()->Value(), "Lv.7");

  slot.Show(icon, 42, 0);  // out of range: the last rarity; no level shows none
  EXPECT_EQ(slot.Frame()->GetSprite()->id, "frame_divine");
  EXPECT_FALSE(slot.LevelText()->Owner().ActiveSelf());

  // The same slot is reused, so emptying it has to undo both the frame and the icon left by the
  // calls before.
  slot.ShowEmpty();
  EXPECT_EQ(slot.Frame()->GetSprite()->id, "frame_empty");
  EXPECT_FALSE(slot.IconImage()->Owner().ActiveSelf());
}

TEST_F(KitTest, TabButtonsAreNamedAfterTheirScreensAndSelectWhenTapped) {
  Object& screen = Screen();
  Tabs& tabs = TabBar(screen);
  TabButton(tabs, "ShopScreen", "tab_shop", "Shop");
  TabButton(tabs, "PetsScreen", "tab_pets", "Pets");
  TabButton(tabs, "BattleScreen", "tab_battle", "Battle");
  int raised = -1, count = 0;
  // Subscribed before any frame runs, so a notice raised for the first tab's initial selection
  // would also be counted. The count of 1 at the end therefore covers the start-up as well as the
  // repeated tap.
  tabs.OnSelected().Add([&](int index) {
    raised = index;
    ++count;
  });
  Frames(0.1f);
  // The first tab added is selected without a tap.
  EXPECT_EQ(tabs.Selected(), 0);

  Object* pets = FindByPath("Tabs/PetsScreen");
  ASSERT_NE(pets, nullptr);
  Tap(*pets);
  EXPECT_EQ(tabs.Selected(), 1);
  EXPECT_EQ(raised, 1);
  // The selection is shown by colour, so the tab that loses it has to be repainted too.
  EXPECT_EQ(pets->Get<KitButton>()->Color(), ButtonColor::Gold);
  EXPECT_EQ(FindByPath("Tabs/ShopScreen")->Get<KitButton>()->Color(), ButtonColor::Neutral);
  Tap(*pets);  // already selected: no second notice
  EXPECT_EQ(count, 1);
  // Tabs share the bar's width.
  EXPECT_NEAR(pets->Rect()->WorldRect().width, FindByPath("Tabs/ShopScreen")->Rect()->WorldRect().width,
              0.01f);
  EXPECT_GE(pets->Rect()->WorldRect().height, kMinTapSize);
}

TEST_F(KitTest, AScrollListScrollsByWheelAndByDrag) {
  Object& screen = Screen();
  ScrollRect& list = ScrollList(screen, "tierList", Center().Size({800, 600}));
  // With inertia the list could keep moving after the pointer stops, and the positions read below
  // would depend on timing.
  list.SetInertia(false);
  Object& rows = list.Content()->Owner();
  for (int i = 0; i < 12; ++i) Panel(rows, "row" + std::to_string(i), Center().Size({700, 150}));
  Frames(0.1f);
  // Twelve rows of 150 make 1800, and the content must be taller still, so it holds more than the
  // bare rows. It also exceeds the 600 of the list, without which there would be nothing to
  // scroll.
  EXPECT_GT(list.Content()->Size().y, 12 * 150.0f);
  EXPECT_NEAR(list.NormalizedPosition().y, 1, 0.001f);  // the top shows first

  Vec2 centre = EventSystem::CenterOf(list.Owner());
  Pointer(PointerKind::Move, centre);
  Pointer(PointerKind::Wheel, centre, -2);
  Frames(0.1f);
  float afterWheel = list.NormalizedPosition().y;
  // The position runs from 1 at the top towards 0 at the bottom, so a smaller value means further
  // down.
  EXPECT_LT(afterWheel, 1);

  // Dragging up, starting on a row, shows the rows further down.
  Pointer(PointerKind::Down, centre);
  Frame();
  // The drag covers 300 units in steps of 30 with a frame after each, so the list sees a movement
  // and not a single jump.
  for (int i = 1; i <= 10; ++i) {
    Pointer(PointerKind::Move, centre + Vec2{0, 30.0f * i});
    Frame();
  }
  Pointer(PointerKind::Up, centre + Vec2{0, 300});
  Frames(0.5f);
  EXPECT_LT(list.NormalizedPosition().y, afterWheel);
}

}  // namespace
}  // namespace scenes::kit::testing
