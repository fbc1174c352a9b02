#include <vector>

#include "platform/canvas/rect_mask.h"
#include "platform/canvas/recycling_list.h"
#include "platform/canvas/scroll_rect.h"
#include "platform/scene/template.h"
#include "tests/platform/canvas/canvas_fixture.h"

using namespace engine;

namespace {
// A 400 x 600 view with a content of 2000 units anchored to its top.
class CanvasScroll : public engine::testing::CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    view = &Box("view", {0, 0}, {400, 600});
    view->Add<RectMask>();
    scroll = &view->Add<ScrollRect>();
    content = &Object::CreateUI("content", view);
    content->Rect()->SetAnchors({0, 1}, {1, 1});
    content->Rect()->SetPivot({0.5f, 1});
    content->Rect()->SetSizeDelta({0, 2000});
    scroll->SetContent(content->Rect());
    Frame();
  }
  float Y() const { return content->Rect()->AnchoredPosition().y; }

  Object* view = nullptr;
  Object* content = nullptr;
  ScrollRect* scroll = nullptr;
};
}  // namespace

TEST_F(CanvasScroll, ReleasedContentGlidesSlowsDownAndStops) {
  scroll->SetVelocity({0, 1500});
  std::vector<float> speeds;
  float last = Y();
  for (int i = 0; i < 600 && scroll->Velocity().y != 0; ++i) {
    Frame();
    speeds.push_back(scroll->Velocity().y);
    EXPECT_GE(Y(), last);
    last = Y();
  }
  ASSERT_GT(speeds.size(), 60u);
  EXPECT_EQ(scroll->Velocity().y, 0);
  for (size_t i = 1; i < speeds.size(); ++i) EXPECT_LE(speeds[i], speeds[i - 1]);
  // After one second the speed has fallen to the deceleration rate, 0.135 of where it was.
  EXPECT_NEAR(speeds[59], 1500 * 0.135f, 1);
  // Each frame keeps q = rate^(1/60) of the speed before it moves: the glide is v dt q / (1 - q), less
  // the last half unit that the stop below one unit per second drops.
  float q = std::pow(0.135f, 1 / 60.0f);
  EXPECT_NEAR(Y(), 1500 / 60.0f * q / (1 - q), 1);
  float stopped = Y();
  Frame();
  EXPECT_EQ(Y(), stopped);
}

TEST_F(CanvasScroll, ElasticEndsSpringBackAndClampedOnesHold) {
  // Dragged down past the top: the content follows less than the pointer, then springs back to 0.
  Drag({0, 0}, {0, -300}, 10);
  EXPECT_LT(Y(), 0);
  EXPECT_GT(Y(), -300);
  for (int i = 0; i < 120; ++i) Frame();
  EXPECT_NEAR(Y(), 0, 0.5f);
  EXPECT_NEAR(scroll->NormalizedPosition().y, 1, 1e-3);  // showing the top

  scroll->SetMovement(MovementType::Clamped);
  scroll->SetVelocity({0, 40000});
  for (int i = 0; i < 120; ++i) {
    Frame();
    EXPECT_LE(Y(), 1400.001f);
  }
  EXPECT_NEAR(Y(), 1400, 1e-3);  // the bottom end: 2000 of content in a 600 view
  EXPECT_NEAR(scroll->NormalizedPosition().y, 0, 1e-5);
}

TEST_F(CanvasScroll, WheelScrollsAndSignalsTheNewPosition) {
  std::vector<float> seen;
  scroll->OnValueChanged().Add([&seen](Vec2 p) { seen.push_back(p.y); });
  scroll->SetMovement(MovementType::Clamped);
  Pointer(PointerKind::Wheel, {0, 0}, -2);  // towards the user: further down the list
  Frame();
  EXPECT_EQ(Y(), 2 * scroll->WheelStep());
  Pointer(PointerKind::Wheel, {0, 0}, 5);
  Frame();
  EXPECT_EQ(Y(), 0);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_NEAR(seen[0], 1 - 200.0f / 1400, 1e-5);
  EXPECT_EQ(seen[1], 1);
  scroll->SetEnabled(false);  // a disabled scroll view ignores the wheel
  Pointer(PointerKind::Wheel, {0, 0}, -2);
  Frame();
  EXPECT_EQ(Y(), 0);
}

namespace {
// 100 rows of 150 units; views are taken from the list and named after the row they show.
class Rows : public Component, public IRecyclingListSource {
 public:
  int CellCount(RecyclingList&) override { return count; }
  float CellSize(RecyclingList&, int) override { return 150; }
  Object& CellView(RecyclingList& list, int index) override {
    Object& view = list.Dequeue(*row);
    view.SetName(fmt::format("Cell {}", index));
    ++asked;
    return view;
  }
  const Template* row = nullptr;
  int count = 100;
  int asked = 0;
};
}  // namespace

TEST_F(CanvasScroll, RecyclingListReusesViewsAsTheyScroll) {
  auto& rows = view->Add<Rows>();
  rows.row = &Templates::RegisterUI("Row", [](Object& o) { o.Add<Image>(); });
  auto& list = view->Add<RecyclingList>();
  list.SetSpacing(10);
  list.SetSource(&rows);
  list.Reload();
  EXPECT_EQ(content->Rect()->Size().y, 100 * 150 + 99 * 10);
  // 600 units show rows 0 to 3 (row 3 starts at 480).
  auto shown = [&] {
    std::vector<int> out;
    for (int i = 0; i < list.CellCount(); ++i)
      if (Object* v = list.ViewAt(i)) {
        EXPECT_EQ(v->Name(), fmt::format("Cell {}", i));
        EXPECT_TRUE(v->ActiveSelf());
        out.push_back(i);
      }
    return out;
  };
  EXPECT_EQ(shown(), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(list.CreatedCount(), 4);
  EXPECT_NEAR(EventSystem::CenterOf(*list.ViewAt(1)).y, 300 - 160 - 75, 1e-3);

  // Scroll through the whole list by drags and glides: never more than five views exist.
  for (int i = 0; i < 12; ++i) Drag({0, -250}, {0, 250}, 5);
  for (int i = 0; i < 300; ++i) Frame();
  EXPECT_LE(list.CreatedCount(), 6);
  EXPECT_GT(rows.asked, 20);
  std::vector<int> now = shown();
  ASSERT_FALSE(now.empty());
  EXPECT_GT(now.front(), 20);
  int children = static_cast<int>(content->ChildCount());
  EXPECT_EQ(children, list.CreatedCount());

  // Reload shows the list from its start again, with the same views.
  rows.count = 3;
  list.Reload();
  EXPECT_EQ(Y(), 0);
  EXPECT_EQ(shown(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(static_cast<int>(content->ChildCount()), children);
  list.JumpTo(2);  // too short to scroll: stays at the start
  EXPECT_EQ(Y(), 0);
}
