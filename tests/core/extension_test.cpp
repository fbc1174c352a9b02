/*
 * Pins down the results of the list, enum, UI and transform helpers on small hand-checked inputs.
 * List tests cover ranges, removal and random picks; enum tests cover order, wrapping and parsing;
 * the scene tests build a few objects, call one helper and read back the rectangle, colour, layer
 * or rotation. The random source and the frame time are shared engine state, so tests that depend
 * on them set them first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

#include <boost/describe/enum.hpp>

#include "core/enum_extension.h"
#include "core/list_collection_extension.h"
#include "core/mono_extension.h"
#include "core/ui_extension.h"
#include "platform/canvas/button.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/image.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"
#include "tests/core/logged_lines.h"

using namespace Korvex::Core;
using List = std::vector<int>;

namespace Testing {
// Rare is declared before Uncommon but has the higher value, so sorting by value and keeping
// declaration order give different lists.
enum class Rarity { Common = 0, Rare = 2, Uncommon = 1, Epic = 3 };
BOOST_DESCRIBE_ENUM(Rarity, Common, Rare, Uncommon, Epic)
}  // namespace Testing
using Testing::Rarity;

TEST(ListCollectionExtensionTest, SplitAndSumRangeReportShortLists) {
  LoggedLines log;
  List five{1, 2, 3, 4, 5};
  // The arguments are start and length: 3 + 2 just reaches the end of five items, while 3 + 3
  // passes it and gives no list at all. A length of 0 is a valid request for an empty list.
  EXPECT_EQ(ListCollectionExtension::Split(five, 3, 2), List({4, 5}));
  EXPECT_EQ(ListCollectionExtension::Split(five, 3, 3), std::nullopt);
  EXPECT_EQ(ListCollectionExtension::Split(five, 1, 0), List());
  EXPECT_THROW(ListCollectionExtension::Split(five, -1, 2), std::out_of_range);

  EXPECT_EQ(ListCollectionExtension::SumRange(five, 0), 0);
  EXPECT_EQ(ListCollectionExtension::SumRange(five, 3), 6);
  // Asking for six of five items gives 0 and not a partial sum.
  EXPECT_EQ(ListCollectionExtension::SumRange(five, 6), 0);
  EXPECT_EQ(ListCollectionExtension::SumRange({INT32_MAX, 1}, 2), INT32_MIN);  // wraps
  // Just the two requests past the end are logged; the zero counts and the negative start, which
  // throws, leave no line.
  EXPECT_EQ(log.Of(engine::LogKind::Error),
            (std::vector<std::string>{"[ListCollectionExtension] Chiều dài list không đủ",
                                      "[ListCollectionExtension] index out list"}));
}

TEST(ListCollectionExtensionTest, SpliceAndSetCount) {
  List list{1, 2, 3, 4, 5};
  // A count above the size is capped, and the call only copies: the splice below still finds all
  // five items.
  EXPECT_EQ(ListCollectionExtension::SpliceGetLast(list, 10), list);
  EXPECT_EQ(ListCollectionExtension::SpliceGetLast(list, 2), List({4, 5}));
  // A negative start counts from the end, so -2 on five items is index 3. The items returned are
  // also removed.
  EXPECT_EQ(ListCollectionExtension::Splice(list, -2, 2), List({4, 5}));
  EXPECT_EQ(list, List({1, 2, 3}));
  EXPECT_EQ(ListCollectionExtension::Splice(list, 0, 1), List({1}));
  // Two items are left here. Start 1 with count 2 would end at 3, and start -3 would be index -1.
  EXPECT_THROW(ListCollectionExtension::Splice(list, 1, 2), std::out_of_range);
  EXPECT_THROW(ListCollectionExtension::Splice(list, -3, 1), std::out_of_range);
  ListCollectionExtension::SetCount(list, 3, 0);
  // Three zeros are appended to the {2, 3} that remained, which also shows that the two throwing
  // calls removed nothing.
  EXPECT_EQ(list, List({2, 3, 0, 0, 0}));
}

TEST(ListCollectionExtensionTest, RandomPicksStayInsideTheList) {
  engine::Random::Seed(7);
  List three{10, 20, 30};
  auto all = ListCollectionExtension::GetRandomListWithoutDuplicate(three, 10);
  ASSERT_TRUE(all.has_value());
  // The picks come in random order; once sorted, equality proves that each item was taken exactly
  // once.
  std::sort(all->begin(), all->end());
  EXPECT_EQ(*all, three);
  EXPECT_EQ(ListCollectionExtension::GetRandomListWithoutDuplicate(three, 0), List());
  // An empty source gives no list, unlike a count of 0, which gives an empty one.
  EXPECT_EQ(ListCollectionExtension::GetRandomListWithoutDuplicate(List{}, 2), std::nullopt);
  EXPECT_EQ(ListCollectionExtension::GetRandomUniqueElements(three, 5).size(), 3u);

  EXPECT_THROW(ListCollectionExtension::GetRandom(List{}), std::out_of_range);
  std::array<int, 2> pair{4, 8};
  for (int i = 0; i < 20; ++i) {
    int picked = ListCollectionExtension::GetRandom(pair);
    EXPECT_TRUE(picked == 4 || picked == 8);
  }
}

TEST(ListCollectionExtensionTest, ShuffleIsASeededPermutation) {
  List a{1, 2, 3, 4, 5, 6, 7, 8};
  List b = a;
  engine::Random::Seed(42);
  ListCollectionExtension::Shuffle(a);
  // Seeding again replays the same draws, so both copies must end in the same order.
  engine::Random::Seed(42);
  ListCollectionExtension::Shuffle(b);
  EXPECT_EQ(a, b);
  std::sort(a.begin(), a.end());
  EXPECT_EQ(a, List({1, 2, 3, 4, 5, 6, 7, 8}));

  // An array shuffles from the back with the standard generator, not the engine's random source.
  std::array<int, 8> c{1, 2, 3, 4, 5, 6, 7, 8};
  engine::Random::Seed(42);
  // Notes the first draw after this seed. If the array shuffles took anything from the engine's
  // source, the draw after them would differ.
  const uint32_t drawn = engine::Random::NextUInt();
  engine::Random::Seed(42);
  bool moved = false;
  // A fair shuffle can by chance return the starting order, so up to four rounds are allowed
  // before the test calls it unmoved.
  for (int round = 0; round < 4 && !moved; ++round) {
    ListCollectionExtension::Shuffle(c);
    moved = c != ListCollectionExtension::Clone(std::array<int, 8>{1, 2, 3, 4, 5, 6, 7, 8});
  }
  EXPECT_TRUE(moved);
  EXPECT_EQ(engine::Random::NextUInt(), drawn);
  std::sort(c.begin(), c.end());
  EXPECT_EQ(c, (std::array<int, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(EnumExtensionTest, ValuesAscendAndNextWraps) {
  const auto& values = EnumExtension::GetValues<Rarity>();
  EXPECT_EQ(values, (std::vector<Rarity>{Rarity::Common, Rarity::Uncommon, Rarity::Rare, Rarity::Epic}));
  // The same address both times: the list is built once and shared, not made for each call.
  EXPECT_EQ(&EnumExtension::GetValues<Rarity>(), &values);
  EXPECT_EQ(EnumExtension::Next(Rarity::Uncommon), Rarity::Rare);
  EXPECT_EQ(EnumExtension::Next(Rarity::Epic), Rarity::Common);
  // A value outside the enum has no successor, so the first one is returned.
  EXPECT_EQ(EnumExtension::Next(static_cast<Rarity>(9)), Rarity::Common);

  // Leaving a single candidate makes the random pick certain, so no seed is needed.
  std::array excluded{Rarity::Common, Rarity::Uncommon, Rarity::Rare};
  EXPECT_EQ(EnumExtension::GetRandom<Rarity>(excluded), Rarity::Epic);
  std::array all{Rarity::Common, Rarity::Uncommon, Rarity::Rare, Rarity::Epic};
  EXPECT_EQ(EnumExtension::GetRandom<Rarity>(all), Rarity::Common);
}

TEST(EnumExtensionTest, ReadsNamesIgnoringCaseAndNumbers) {
  struct Case {
    const char* text;
    Rarity expected;
  };
  // The fallback is Uncommon (1), so it cannot be mistaken for a zero default. Names match in any
  // case. A whole number is taken even when no enumerator has it, as with 7, but "3x" is not read
  // as 3.
  for (auto [text, expected] :
       {Case{"rare", Rarity::Rare}, Case{"EPIC", Rarity::Epic}, Case{"", Rarity::Uncommon},
        Case{"Mythic", Rarity::Uncommon}, Case{"3", Rarity::Epic}, Case{"7", static_cast<Rarity>(7)},
        Case{"3x", Rarity::Uncommon}})
    EXPECT_EQ(EnumExtension::ToEnum(text, Rarity::Uncommon), expected) << text;
  EXPECT_TRUE(EnumExtension::IsDefined<Rarity>("Rare"));
  // Unlike ToEnum, this lookup is case-sensitive.
  EXPECT_FALSE(EnumExtension::IsDefined<Rarity>("rare"));
}

namespace {
class Box : public engine::Graphic {
 public:
  void Paint(engine::CanvasPaint&) override {}
};
}  // namespace

TEST(UIExtensionTest, SetLeftAndSetRightMoveOneEdge) {
  engine::Object& parent = engine::Object::CreateUI("parent");
  parent.Rect()->SetSizeDelta({1000, 400});
  engine::Object& child = engine::Object::CreateUI("child", &parent);
  UIExtension::SetFullStretch(*child.Rect());
  // An off-centre pivot exposes edge arithmetic that only works for a pivot in the middle.
  child.Rect()->SetPivot({0.25f, 0.5f});

  // The parent spans -500 to 500, so an inset of 100 puts the left edge at -400 and must leave the
  // right one at 500. The right inset of 50 then gives 450.
  UIExtension::SetLeft(*child.Rect(), 100);
  engine::Rect r = child.Rect()->WorldRect();
  EXPECT_FLOAT_EQ(r.x, -400);
  EXPECT_FLOAT_EQ(r.XMax(), 500);
  UIExtension::SetRight(*child.Rect(), 50);
  r = child.Rect()->WorldRect();
  EXPECT_FLOAT_EQ(r.x, -400);
  EXPECT_FLOAT_EQ(r.XMax(), 450);
}

TEST(UIExtensionTest, ColoursAndRaycastTargets) {
  engine::Object& root = engine::Object::CreateUI("root");
  Box& box = root.Add<Box>();
  box.SetColor({1, 0, 0, 0.5f});
  // By default the box keeps its own alpha of 0.5; passing false takes the alpha from the new
  // colour.
  UIExtension::ChangeColor(box, {0, 1, 0, 1});
  EXPECT_EQ(box.GetColor(), engine::Color(0, 1, 0, 0.5f));
  UIExtension::ChangeColor(box, {0, 0, 1, 1}, false);
  EXPECT_EQ(box.GetColor(), engine::Color(0, 0, 1, 1));

  engine::Object& hidden = engine::Object::CreateUI("hidden", &root);
  Box& asleep = hidden.Add<Box>();
  hidden.SetActive(false);
  UIExtension::SetRaycastable(root, false);
  EXPECT_FALSE(box.RaycastTarget());
  // The walk skips inactive children, so the sleeping box keeps its setting.
  EXPECT_TRUE(asleep.RaycastTarget());
}

TEST(UIExtensionTest, ImageSizesFromTheSprite) {
  engine::render::Sprite wide;
  wide.size = {400, 200};
  engine::Object& object = engine::Object::CreateUI("icon");
  engine::Image& image = object.Add<engine::Image>();
  object.SetActive(false);
  // Switches the object on, gives it the sprite's size and scales it by 100 / 400 = 0.25 on all
  // three axes.
  UIExtension::SetScaleByViewSize(image, &wide, 100);
  EXPECT_TRUE(object.ActiveSelf());
  EXPECT_EQ(object.Rect()->Size(), engine::Vec2(400, 200));
  EXPECT_EQ(object.GetTransform().LocalScale(), engine::Vec3(0.25f, 0.25f, 0.25f));

  // Limiting the width to 300 multiplies both sides by 0.75, so 200 becomes 150.
  UIExtension::SetNativeSizeWithMaxWidth(image, 300);
  EXPECT_EQ(object.Rect()->Size(), engine::Vec2(300, 150));
  // The size is worked out from the sprite and not from the current 300 x 150, so a wider limit
  // brings back 400 x 200 and never enlarges beyond it.
  UIExtension::SetNativeSizeWithMaxWidth(image, 500);
  EXPECT_EQ(object.Rect()->Size(), engine::Vec2(400, 200));
}

TEST(UIExtensionTest, OnClickLeavesOneListener) {
  engine::Button& button = engine::Object::CreateUI("button").Add<engine::Button>();
  std::vector<int> clicks;
  UIExtension::OnClick(button, [&] { clicks.push_back(1); });
  // Replaces the first listener instead of joining it, so one click adds only the 2.
  UIExtension::OnClick(button, [&] { clicks.push_back(2); });
  button.OnClick().Dispatch();
  EXPECT_EQ(clicks, std::vector<int>{2});
}

TEST(MonoExtensionTest, LayersReachEveryRendererBelowInactiveOnesToo) {
  engine::Object& root = engine::Object::Create("root");
  engine::Object& hidden = engine::Object::Create("hidden", &root);
  engine::Object& leaf = engine::Object::Create("leaf", &hidden);
  // The inactive object sits in the middle, so the leaf is reached only if the walk goes through
  // it.
  hidden.SetActive(false);
  std::vector<engine::Renderer*> renderers{&root.Add<engine::SpriteRenderer>(),
                                           &hidden.Add<engine::SpriteRenderer>(),
                                           &leaf.Add<engine::SpriteRenderer>()};
  MonoExtension::SetLayerRecursive(root, 5);
  for (engine::Renderer* renderer : renderers) EXPECT_EQ(renderer->Layer(), 5);
}

// The heading, folded into [0, 360), for comparing turns.
float Folded(float degrees) { return std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f); }

TEST(MonoExtensionTest, RotateTargetTurnsTheShortWayByFrameTimeTimesSpeed) {
  // A frame of 0.25 s at speed 2 turns half of the remaining angle: 0 to 45, then 67.5 on the way
  // to 90.
  engine::Time::Advance(0.25f);
  engine::Object& unit = engine::Object::Create("unit");
  engine::Object& target = engine::Object::Create("target");
  engine::Transform& turn = unit.GetTransform();
  target.GetTransform().SetPosition(engine::Vec3(-1, 0, 0));  // heading 90: units face +y

  MonoExtension::RotateTarget(turn, &target.GetTransform(), 2);  // half the way each call
  EXPECT_FLOAT_EQ(Folded(turn.Rotation()), 45);
  MonoExtension::RotateTarget(turn, &target.GetTransform(), 2);
  EXPECT_FLOAT_EQ(Folded(turn.Rotation()), 67.5f);
  MonoExtension::RotateTarget(turn, &target.GetTransform(), 0);
  EXPECT_FLOAT_EQ(Folded(turn.Rotation()), 67.5f);

  // From 170 to 190 (-170) is twenty degrees through 180, not 340 back through 0.
  turn.SetRotation(170);
  target.GetTransform().SetPosition(
      engine::Vec3(std::sin(10 * 3.14159265f / 180), -std::cos(10 * 3.14159265f / 180), 0));
  MonoExtension::RotateTarget(turn, &target.GetTransform(), 2);
  // The target's position comes from rounded sines and cosines, hence the tolerance.
  EXPECT_NEAR(Folded(turn.Rotation()), 180, 1e-3);

  // No target, or one on the unit itself: no turn; the canvas form turns toward heading 0 there.
  turn.SetRotation(30);
  MonoExtension::RotateTarget(turn, nullptr, 2);
  target.GetTransform().SetPosition(turn.Position());
  MonoExtension::RotateTarget(turn, &target.GetTransform(), 2);
  EXPECT_FLOAT_EQ(turn.Rotation(), 30);

  engine::Object& badge = engine::Object::CreateUI("badge");
  badge.GetTransform().SetRotation(30);
  UIExtension::RotateTarget(*badge.Rect(), nullptr, 2);
  EXPECT_FLOAT_EQ(badge.GetTransform().Rotation(), 30);
  target.GetTransform().SetPosition(badge.GetTransform().Position());
  UIExtension::RotateTarget(*badge.Rect(), &target.GetTransform(), 2);
  // Halfway from 30 to heading 0, where the transform form above stayed at 30.
  EXPECT_FLOAT_EQ(badge.GetTransform().Rotation(), 15);
}
