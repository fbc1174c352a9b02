// Lays children out in cells of one size, row by row from the top left, with as many columns as fit,
// or a fixed number of columns or rows.
#pragma once

#include "platform/canvas/layout_group.h"

namespace engine {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup : public LayoutGroup {
 public:
  Vec2 CellSize() const { return cellSize_; }
  void SetCellSize(Vec2 size);
  Vec2 Spacing() const { return spacing_; }
  void SetSpacing(Vec2 spacing);
  GridConstraint Constraint() const { return constraint_; }
  int ConstraintCount() const { return constraintCount_; }
  // The count is at least 1.
  void SetConstraint(GridConstraint constraint, int count = 1);

 protected:
  void CalculateLayout(int axis) override;
  void SetLayout(int axis) override;

 private:
  Vec2 cellSize_{100, 100};
  Vec2 spacing_{0, 0};
  GridConstraint constraint_ = GridConstraint::Flexible;
  int constraintCount_ = 1;
};

}  // namespace engine
