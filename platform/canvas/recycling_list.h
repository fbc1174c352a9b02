// A virtualised vertical list over the scroll rect on the same object: only the cells in view exist as
// active views. A data source gives the number of cells, each cell's height and the view for an index;
// views that scroll out are deactivated and kept for reuse, per template.
#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace engine {

class RecyclingList;
class ScrollRect;
struct Template;

class IRecyclingListSource {
 public:
  virtual ~IRecyclingListSource() = default;
  virtual int CellCount(RecyclingList& list) = 0;
  virtual float CellSize(RecyclingList& list, int index) = 0;
  // The view showing cell `index`, normally from list.Dequeue(template), set up for that cell.
  virtual Object& CellView(RecyclingList& list, int index) = 0;
};

class RecyclingList : public Component {
 public:
  // The source must outlive the list or be cleared; a component source is held by reference.
  IRecyclingListSource* Source() const;
  void SetSource(IRecyclingListSource* source);
  // Space between cells, and above the first and below the last cell.
  float Spacing() const { return spacing_; }
  void SetSpacing(float spacing) { spacing_ = spacing; }
  float PaddingTop() const { return paddingTop_; }
  float PaddingBottom() const { return paddingBottom_; }
  void SetPadding(float top, float bottom);
  // Cells beyond the view's edges kept alive, in canvas units, so that a slow scroll shows no gaps.
  float Overscan() const { return overscan_; }
  void SetOverscan(float units) { overscan_ = units; }

  // Recycles every view, asks the source again and shows the list from its start.
  void Reload();
  // A view for a cell: a recycled one made from this template, or a new one under the content.
  Object& Dequeue(const Template& tmpl);
  // The live view of a cell, or null when the cell is out of view.
  Object* ViewAt(int index) const;
  int CellCount() const { return static_cast<int>(sizes_.size()); }
  // Where a cell starts, measured down from the top of the content.
  float CellOffset(int index) const;
  // Scrolls so that a cell is at the top of the view (as far as the content allows).
  void JumpTo(int index);
  // Shows the views for the current scroll position; the list does it when the content moves.
  void Refresh();
  // Views made so far, for a test or a memory check.
  int CreatedCount() const { return created_; }

 protected:
  void Awake() override { Hook(); }

 private:
  struct Cell {
    int index;
    Ref<Object> view;
    const Template* tmpl;
  };
  ScrollRect* Scroll() const;
  // Listens to the scroll rect's movement once it exists.
  void Hook();
  void Recycle(Cell& cell);
  void OnScrolled(Vec2);

  Ref<Component> sourceComponent_;
  IRecyclingListSource* source_ = nullptr;
  float spacing_ = 0;
  float paddingTop_ = 0;
  float paddingBottom_ = 0;
  float overscan_ = 0;
  std::vector<float> sizes_;
  std::vector<float> offsets_;  // top of each cell, from the content's top
  std::vector<Cell> active_;
  std::unordered_map<const Template*, std::vector<Ref<Object>>> pool_;
  std::vector<std::pair<Ref<Object>, const Template*>> made_;
  bool hooked_ = false;
  int created_ = 0;
};

}  // namespace engine
