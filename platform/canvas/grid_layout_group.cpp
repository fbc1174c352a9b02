/*
 * Works out how much room a grid asks for and then places its children, one axis per call. The
 * horizontal calculation collects the children that the later steps read, so it has to run first.
 * Without a fixed count, the vertical calculation derives its rows from the current width, so the
 * width must be settled before it.
 */
#include "platform/canvas/grid_layout_group.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/base/numbers.h"
#include "platform/scene/object.h"

namespace engine {

void GridLayoutGroup::SetCellSize(Vec2 size) {
  cellSize_ = size;
  SetDirty();
}

void GridLayoutGroup::SetSpacing(Vec2 spacing) {
  spacing_ = spacing;
  SetDirty();
}

void GridLayoutGroup::SetConstraint(GridConstraint constraint, int count) {
  constraint_ = constraint;
  constraintCount_ = std::max(count, 1);
  SetDirty();
}

namespace {
// Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
int CeilDiv(int a, int b) { return b <= 0 ? a : (a + b - 1) / b; }
}  // namespace

void GridLayoutGroup::CalculateLayout(int axis) {
  if (axis == 0) CollectChildren();
  int count = static_cast<int>(Children().size());
  if (axis == 0) {
    int minColumns = 1, preferredColumns = 1;
    if (constraint_ == GridConstraint::FixedColumnCount) {
      minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == GridConstraint::FixedRowCount) {
      minColumns = preferredColumns = std::max(CeilDiv(count, constraintCount_), 1);
    } else {
      // A flexible grid prefers a near-square: 10 children give ceil(3.16) = 4 columns, while the
      // minimum stays at one.
      preferredColumns = std::max(CeilToInt(std::sqrt(static_cast<double>(count))), 1);
    }
    // A step includes a gap after the cell, and the last column has none, so one spacing comes
    // off: 3 columns of 100 with spacing 10 need 330 - 10 = 320 plus padding.
    float step = cellSize_.x + spacing_.x;
    SetTotals(0, PaddingAlong(0) + step * minColumns - spacing_.x,
              PaddingAlong(0) + step * preferredColumns - spacing_.x, 0);
    return;
  }
  int rows = 1;
  if (constraint_ == GridConstraint::FixedColumnCount) {
    rows = CeilDiv(count, constraintCount_);
  } else if (constraint_ == GridConstraint::FixedRowCount) {
    rows = constraintCount_;
  } else {
    float width = Rect() ? Rect()->Size().x : 0;
    // One spacing is added because n columns have n - 1 gaps: 320 units with cells of 100 and
    // spacing 10 give 330 / 110 = 3. The 0.001 keeps rounding error from losing a column that fits
    // exactly.
    int columns =
        std::max(1, FloorToInt((width - PaddingAlong(0) + spacing_.x + 0.001f) / (cellSize_.x + spacing_.x)));
    rows = CeilDiv(count, columns);
  }
  float space = PaddingAlong(1) + (cellSize_.y + spacing_.y) * rows - spacing_.y;
  SetTotals(1, space, space, 0);
}

void GridLayoutGroup::SetLayout(int axis) {
  RectTransform* rect = Rect();
  if (!rect) return;
  const auto& children = Children();
  int count = static_cast<int>(children.size());
  if (axis == 0) {
    // Widths first, so that children that lay out their own content see their final width.
    for (RectTransform* child : children) SetChildAlongAxis(*child, 0, 0, cellSize_.x);
    return;
  }
  Vec2 size = rect->Size();
  auto fit = [&](int a) {
    float step = cellSize_[a] + spacing_[a];
    if (step <= 0) return INT_MAX;
    return std::max(1, FloorToInt((size[a] - PaddingAlong(a) + spacing_[a] + 0.001f) / step));
  };
  int columns = 1, rows = 1;
  if (constraint_ == GridConstraint::FixedColumnCount) {
    columns = constraintCount_;
    if (count > columns) rows = CeilDiv(count, columns);
  } else if (constraint_ == GridConstraint::FixedRowCount) {
    rows = constraintCount_;
    if (count > rows) columns = CeilDiv(count, rows);
  } else {
    columns = fit(0);
    rows = fit(1);
  }
  int usedColumns = std::clamp(columns, 1, std::max(count, 1));
  // Alignment uses the rows really filled: 4 children under a fixed count of 3 rows get 2 columns
  // and fill only 2 rows.
  int usedRows = std::clamp(rows, 1, std::max(CeilDiv(count, columns), 1));
  float requiredX = usedColumns * cellSize_.x + (usedColumns - 1) * spacing_.x;
  float requiredY = usedRows * cellSize_.y + (usedRows - 1) * spacing_.y;
  float startX = StartOffset(0, requiredX), startY = StartOffset(1, requiredY);
  for (int i = 0; i < count; ++i) {
    int column = i % columns, row = i / columns;
    SetChildAlongAxis(*children[i], 0, startX + (cellSize_.x + spacing_.x) * column, cellSize_.x);
    SetChildAlongAxis(*children[i], 1, startY + (cellSize_.y + spacing_.y) * row, cellSize_.y);
  }
}

}  // namespace engine
