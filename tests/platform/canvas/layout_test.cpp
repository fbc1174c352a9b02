#include "platform/canvas/box_layout_group.h"
#include "platform/canvas/content_size_fitter.h"
#include "platform/canvas/grid_layout_group.h"
#include "platform/canvas/layout_element.h"
#include "tests/platform/canvas/canvas_fixture.h"

using namespace engine;

namespace {
class CanvasLayout : public engine::testing::CanvasTest {
 protected:
  // A child's rectangle in its parent's space, measured from the parent's top left corner, y down:
  // the numbers a designer reads off a mock-up.
  static engine::Rect FromTopLeft(const Object& child) {
    const RectTransform& parent = *child.Parent()->Rect();
    engine::Rect p = parent.LocalRect();
    Vec2 pos = Vec2(child.GetTransform().LocalPosition());
    engine::Rect r = child.Rect()->LocalRect();
    return {pos.x + r.x - p.x, p.YMax() - (pos.y + r.YMax()), r.width, r.height};
  }
  Object& Row(Object& parent, std::string name, float preferredHeight, float flexibleHeight = -1) {
    Object& row = Object::CreateUI(std::move(name), &parent);
    auto& e = row.Add<LayoutElement>();
    e.SetPreferredHeight(preferredHeight);
    e.SetFlexibleHeight(flexibleHeight);
    e.SetPreferredWidth(300);
    return row;
  }
};
}  // namespace

TEST_F(CanvasLayout, VerticalGroupStacksASettingsTable) {
  Object& table = Box("settings", {0, 0}, {800, 1000});
  auto& group = table.Add<VerticalLayoutGroup>();
  group.SetPadding({20, 30, 40, 50});
  group.SetSpacing(10);
  group.SetChildControlWidth(true);
  group.SetChildControlHeight(true);
  group.SetChildForceExpandWidth(true);
  Object& title = Row(table, "title", 120);
  Object& music = Row(table, "music", 96);
  Object& sound = Row(table, "sound", 96);
  Object& filler = Row(table, "filler", 0, 1);  // takes what is left
  Object& version = Row(table, "version", 60);
  Frame();
  struct Case {
    const Object* row;
    engine::Rect rect;
  } cases[] = {
      {&title, {20, 40, 750, 120}},   {&music, {20, 170, 750, 96}},   {&sound, {20, 276, 750, 96}},
      {&filler, {20, 382, 750, 498}}, {&version, {20, 890, 750, 60}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row->Name());
    engine::Rect r = FromTopLeft(*c.row);
    EXPECT_NEAR(r.x, c.rect.x, 1e-3);
    EXPECT_NEAR(r.y, c.rect.y, 1e-3);
    EXPECT_NEAR(r.width, c.rect.width, 1e-3);
    EXPECT_NEAR(r.height, c.rect.height, 1e-3);
  }
  EXPECT_EQ(group.LayoutSize(1).preferred, 40 + 120 + 96 + 96 + 0 + 60 + 4 * 10 + 50);

  // Hiding a row closes the gap in the next layout phase; so does a changed preference.
  music.SetActive(false);
  title.Get<LayoutElement>()->SetPreferredHeight(100);
  Frame();
  EXPECT_NEAR(FromTopLeft(sound).y, 150, 1e-3);
  // Without flexible rows or forced expansion, the block keeps its alignment in the spare space.
  filler.SetActive(false);
  group.SetChildAlignment(ChildAlignment::LowerCenter);
  Frame();
  EXPECT_NEAR(FromTopLeft(version).y, 1000 - 50 - 60, 1e-3);
}

TEST_F(CanvasLayout, HorizontalGroupPlacesChildrenItDoesNotSize) {
  Object& bar = Box("bar", {0, 0}, {1000, 200});
  auto& group = bar.Add<HorizontalLayoutGroup>();
  group.SetSpacing(20);
  group.SetChildAlignment(ChildAlignment::MiddleCenter);
  Object& a = Box("a", {0, 0}, {100, 50}, &bar);
  Object& b = Box("b", {0, 0}, {200, 150}, &bar);
  Frame();
  // A block of 320 centred in 1000, each child centred vertically.
  EXPECT_EQ(FromTopLeft(a), (engine::Rect{340, 75, 100, 50}));
  EXPECT_EQ(FromTopLeft(b), (engine::Rect{460, 25, 200, 150}));
  // A child added later joins the row in the next layout phase.
  Object& c = Box("c", {0, 0}, {80, 80}, &bar);
  Frame();
  EXPECT_EQ(FromTopLeft(a).x, 290);
  EXPECT_EQ(FromTopLeft(c), (engine::Rect{630, 60, 80, 80}));
  // Nothing the layout depends on changed: it is not rebuilt, so a position set by hand stays.
  a.Rect()->SetAnchoredX(0);
  Frame();
  EXPECT_EQ(a.Rect()->AnchoredPosition().x, 0);
  // A child resized by code is laid out again.
  b.Rect()->SetSizeDelta({100, 150});
  Frame();
  EXPECT_EQ(FromTopLeft(c).x, 580);
}

TEST_F(CanvasLayout, GridFillsRowsFromTheTopLeft) {
  Object& inventory = Box("inventory", {0, 0}, {700, 500});
  auto& grid = inventory.Add<GridLayoutGroup>();
  grid.SetCellSize({120, 140});
  grid.SetSpacing({10, 20});
  grid.SetPadding({15, 15, 10, 10});
  std::vector<Object*> cells;
  for (int i = 0; i < 7; ++i) cells.push_back(&Box(fmt::format("cell{}", i), {0, 0}, {1, 1}, &inventory));
  Frame();
  // (700 - 30 + 10) / 130 gives 5 columns.
  EXPECT_EQ(FromTopLeft(*cells[0]), (engine::Rect{15, 10, 120, 140}));
  EXPECT_EQ(FromTopLeft(*cells[4]), (engine::Rect{535, 10, 120, 140}));
  EXPECT_EQ(FromTopLeft(*cells[5]), (engine::Rect{15, 170, 120, 140}));
  grid.SetConstraint(GridConstraint::FixedColumnCount, 2);
  grid.SetChildAlignment(ChildAlignment::UpperCenter);
  Frame();
  // Two columns of 250 centred in the 670 inside the padding.
  EXPECT_EQ(FromTopLeft(*cells[0]).x, 15 + 210);
  EXPECT_EQ(FromTopLeft(*cells[6]), (engine::Rect{225, 490, 120, 140}));
  EXPECT_EQ(grid.LayoutSize(1).preferred, 10 + 4 * 160 - 20 + 10);
}

TEST_F(CanvasLayout, FitterSizesAPanelToItsNestedContent) {
  Object& panel = Box("panel", {0, 0}, {10, 10});
  auto& column = panel.Add<VerticalLayoutGroup>();
  column.SetPadding({10, 10, 10, 10});
  column.SetSpacing(5);
  auto& fitter = panel.Add<ContentSizeFitter>();
  fitter.SetHorizontalFit(FitMode::PreferredSize);
  fitter.SetVerticalFit(FitMode::PreferredSize);
  Object& header = Box("header", {0, 0}, {200, 40}, &panel);
  Object& line = Box("line", {0, 0}, {10, 10}, &panel);
  auto& row = line.Add<HorizontalLayoutGroup>();
  row.SetSpacing(4);
  Box("x", {0, 0}, {50, 30}, &line);
  Box("y", {0, 0}, {60, 20}, &line);
  // The inner row is not sized by anyone: give it a fitter of its own.
  line.Add<ContentSizeFitter>().SetHorizontalFit(FitMode::PreferredSize);
  Frame();
  EXPECT_EQ(line.Rect()->Size().x, 114);
  EXPECT_EQ(panel.Rect()->Size(), Vec2(220, 10 + 40 + 5 + 10 + 10));
  EXPECT_EQ(FromTopLeft(header).y, 10);
  EXPECT_EQ(FromTopLeft(line).y, 55);
}
