/*
 * Shows a long list through the few views that overlap the viewport. Reload asks the source for
 * the cell heights and turns them into offsets and a content height. Refresh, which also runs on
 * scroll events, turns the viewport into an index range, recycles the views outside it and asks
 * the source for the missing ones. The source normally answers through Dequeue, which draws on the
 * pools that Recycle fills. Spacing, padding and new cell heights take effect at the next Reload.
 */
#include "platform/canvas/recycling_list.h"

#include <algorithm>

#include "platform/canvas/scroll_rect.h"
#include "platform/scene/object.h"
#include "platform/scene/template.h"

namespace engine {

ScrollRect* RecyclingList::Scroll() const { return Get<ScrollRect>(); }

void RecyclingList::Hook() {
  // Awake and Reload both come here: the flag prevents a second subscription, and the retry finds
  // a scroll rect that was added after Awake.
  if (hooked_) return;
  if (ScrollRect* scroll = Scroll()) {
    scroll->OnValueChanged().Add(this, &RecyclingList::OnScrolled);
    hooked_ = true;
  }
}

IRecyclingListSource* RecyclingList::Source() const {
  // A component source that has been destroyed reads as none.
  if (sourceComponent_.SlotGeneration() != 0 && !sourceComponent_) return nullptr;
  return source_;
}

void RecyclingList::SetSource(IRecyclingListSource* source) {
  source_ = source;
  // Null for a source that is not a component, whose destruction the list can't notice.
  sourceComponent_ = dynamic_cast<Component*>(source);
}

void RecyclingList::SetPadding(float top, float bottom) {
  paddingTop_ = top;
  paddingBottom_ = bottom;
}

void RecyclingList::OnScrolled(Vec2) { Refresh(); }

float RecyclingList::CellOffset(int index) const {
  return index >= 0 && index < CellCount() ? offsets_[index] : 0;
}

Object* RecyclingList::ViewAt(int index) const {
  for (const Cell& cell : active_)
    if (cell.index == index) return cell.view.Get();
  return nullptr;
}

Object& RecyclingList::Dequeue(const Template& tmpl) {
  auto& free = pool_[&tmpl];
  while (!free.empty()) {
    Ref<Object> view = free.back();
    free.pop_back();
    // A pooled view may have been destroyed in the meantime, so entries are popped until a live
    // one turns up.
    if (Object* o = view.Get(); o && !o->IsDestroying()) {
      o->SetActive(true);
      return *o;
    }
  }
  ScrollRect* scroll = Scroll();
  RectTransform* content = scroll ? scroll->Content() : nullptr;
  Object& view = Instantiate(tmpl, content ? &content->Owner() : &Owner());
  // Drops the entries of destroyed views, so the record doesn't grow with views that are gone.
  std::erase_if(made_, [](const auto& entry) { return !entry.first; });
  made_.push_back({view, &tmpl});
  ++created_;
  return view;
}

void RecyclingList::Recycle(Cell& cell) {
  Object* view = cell.view.Get();
  if (!view) return;
  view->SetActive(false);
  // A view without a known template is only deactivated, as no Dequeue call could ask for it. The
  // caller removes the cell from the active list.
  if (cell.tmpl) pool_[cell.tmpl].push_back(view);
}

void RecyclingList::Reload() {
  Hook();
  for (Cell& cell : active_) Recycle(cell);
  active_.clear();
  sizes_.clear();
  offsets_.clear();
  IRecyclingListSource* source = Source();
  int count = source ? std::max(source->CellCount(*this), 0) : 0;
  float y = paddingTop_;
  for (int i = 0; i < count; ++i) {
    float size = std::max(source->CellSize(*this, i), 0.0f);
    offsets_.push_back(y);
    sizes_.push_back(size);
    // No spacing follows the last cell. Two cells of 50 with spacing 5 and padding 10 at both ends
    // start at 10 and 65, and the total is 125.
    y += size + (i + 1 < count ? spacing_ : 0);
  }
  float total = y + paddingBottom_;
  ScrollRect* scroll = Scroll();
  RectTransform* content = scroll ? scroll->Content() : nullptr;
  if (!content) return;
  content->SetAnchors({0, 1}, {1, 1});
  // With anchor and pivot at the top, the content grows downwards and its anchored y is the
  // distance scrolled.
  content->SetPivot({0.5f, 1});
  content->SetSizeDelta({0, total});
  content->SetAnchoredPosition({content->AnchoredPosition().x, 0});
  scroll->StopMovement();
  Refresh();
}

void RecyclingList::JumpTo(int index) {
  ScrollRect* scroll = Scroll();
  RectTransform* content = scroll ? scroll->Content() : nullptr;
  RectTransform* view = scroll ? scroll->Viewport() : nullptr;
  if (!content || !view || CellCount() == 0) return;
  // Content of 1000 in a view of 300 scrolls at most 700, so a cell at offset 850 ends up below
  // the view's top edge.
  float limit = std::max(content->Size().y - view->Size().y, 0.0f);
  float y = std::clamp(CellOffset(std::clamp(index, 0, CellCount() - 1)), 0.0f, limit);
  content->SetAnchoredPosition({content->AnchoredPosition().x, y});
  scroll->StopMovement();
  Refresh();
}

void RecyclingList::Refresh() {
  ScrollRect* scroll = Scroll();
  RectTransform* content = scroll ? scroll->Content() : nullptr;
  RectTransform* view = scroll ? scroll->Viewport() : nullptr;
  IRecyclingListSource* source = Source();
  if (!content || !view || !source) return;

  // The view's top and bottom edges as distances down from the content's top.
  Vec2 corners[4];
  view->WorldCorners(corners);
  float contentTop = content->LocalRect().YMax();
  float top = contentTop - content->InverseTransformPoint(corners[1]).y - overscan_;
  float bottom = contentTop - content->InverseTransformPoint(corners[0]).y + overscan_;
  int count = CellCount();
  // Finds the last cell that starts at or above the top edge; the loop below skips it if it has
  // already ended. With offsets 10 and 65, sizes of 50 and top 62, the search gives cell 0, which
  // ends at 60, so the range starts at cell 1.
  int first =
      static_cast<int>(std::upper_bound(offsets_.begin(), offsets_.end(), top) - offsets_.begin()) - 1;
  first = std::max(first, 0);
  while (first < count && offsets_[first] + sizes_[first] <= top) ++first;
  // Starting one before the first leaves an empty range when no cell is in view.
  int last = first - 1;
  while (last + 1 < count && offsets_[last + 1] < bottom) ++last;

  // Out-of-view views go back to the pool before new ones are asked for, so that they are reused.
  for (Cell& cell : active_)
    if (cell.index < first || cell.index > last || !cell.view) Recycle(cell);
  // This test must match the one above: a cell dropped without recycling would leave its view
  // active, and one recycled but kept would be pooled and shown at once.
  std::erase_if(active_, [&](const Cell& c) { return c.index < first || c.index > last || !c.view; });

  for (int i = first; i <= last; ++i) {
    if (ViewAt(i)) continue;
    Object& cellView = source->CellView(*this, i);
    const Template* tmpl = nullptr;
    // The source returns just a view, so its template is looked up here; it stays null for a view
    // that Dequeue didn't make.
    for (const auto& [made, from] : made_)
      if (made.Get() == &cellView) tmpl = from;
    if (cellView.Parent() != &content->Owner()) cellView.SetParent(&content->Owner());
    if (RectTransform* rect = cellView.Rect()) {
      rect->SetAnchors({0, 1}, {1, 1});
      rect->SetPivot({0.5f, 1});
      rect->SetSizeDelta({0, sizes_[i]});
      rect->SetAnchoredPosition({0, -offsets_[i]});
    }
    cellView.SetActive(true);
    active_.push_back({i, cellView, tmpl});
  }
}

}  // namespace engine
