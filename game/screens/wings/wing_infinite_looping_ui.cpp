/*
 * Makes a fixed row of slots look like an endless carousel. Each selection deals catalogue entries
 * to the slots around the selected one and puts the row back with its centre slot in the middle of
 * the viewport. Arrow steps and drag snaps both slide the content first, then change the selection
 * and deal again, so the jump back is not seen. LateUpdate drives the slides, and at most one of
 * the step and snap flags is set at a time. The selected index is shared with the wing controller.
 */
#include "game/screens/wings/wing_infinite_looping_ui.h"

#include <algorithm>
#include <cmath>

#include "game/data/wings/wing_controller.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"

namespace Games {

namespace {
constexpr float kFallbackItemWidth = 250;

// Fast at first, slow at the end: at t = 0.5 it gives 1 - 0.125 = 0.875, so half the time covers
// seven eighths of the way.
float EaseOutCubic(float t) {
  const float u = 1 - t;
  return 1 - u * u * u;
}

std::vector<SOWingEquipData*> Catalog() {
  WingController* wings = WingController::Instance();
  return wings ? wings->GetWingCatalog() : std::vector<SOWingEquipData*>();
}
}  // namespace

void WingInfiniteLoopingUI::Awake() {
  if (!scrollView) scrollView = Owner().Get<engine::ScrollRect>();
  if (!scrollView) return;
  if (!content && scrollView->Content()) content = &scrollView->Content()->Owner();
  scrollView->SetHorizontal(true);
  scrollView->SetVertical(false);
  // Clamping suits the finite row, since the looping comes from dealing the slots again and not
  // from endless content.
  scrollView->SetMovement(engine::MovementType::Clamped);
  scrollView->OnValueChanged().Add(this, &WingInfiniteLoopingUI::OnScrollValueChanged);
}

void WingInfiniteLoopingUI::OnDestroy() {
  if (scrollView) scrollView->OnValueChanged().Remove(this, &WingInfiniteLoopingUI::OnScrollValueChanged);
}

int WingInfiniteLoopingUI::CatalogCount() const { return static_cast<int>(Catalog().size()); }

float WingInfiniteLoopingUI::ViewportWidth() const {
  engine::RectTransform* view = scrollView ? scrollView->Viewport() : nullptr;
  return view ? view->Size().x : 0;
}

float WingInfiniteLoopingUI::ContentX() const {
  engine::RectTransform* rect = ContentRect();
  return rect ? rect->AnchoredPosition().x : 0;
}

void WingInfiniteLoopingUI::SetContentX(float x) {
  if (engine::RectTransform* rect = ContentRect()) rect->SetAnchoredX(x);
}

// The content's pivot is its left edge, so this is half the viewport minus the slot's centre
// within the content. With a viewport of 1000, items of 250 and a step of 270, slot 2 has its
// centre at 540 + 125 = 665, giving x = 500 - 665 = -165.
float WingInfiniteLoopingUI::ContentXCentering(int slot) const {
  return ViewportWidth() * 0.5f - (_itemStep * static_cast<float>(slot) + _itemWidth * 0.5f);
}

// Reuses slots already under the content, instantiates the ones still lacking and hides any
// surplus. Without a template or content it returns with _poolBuilt unset, so a later Init can try
// again.
void WingInfiniteLoopingUI::EnsurePool() {
  if (_poolBuilt && _slotItems.size() > 4) return;
  engine::RectTransform* rect = ContentRect();
  if (!slotTemplate || !rect) return;
  // The centring arithmetic depends on this left-edge anchor and pivot.
  rect->SetAnchors({0, 0.5f}, {0, 0.5f});
  rect->SetPivot({0, 0.5f});
  rect->SetAnchoredPosition({0, 0});

  std::vector<WingElementUI*> found;
  for (engine::Object* child : content->Children())
    if (auto* slot = child->Get<WingElementUI>()) found.push_back(slot);
  _slotItems.clear();
  for (int i = 0; i < VisibleSlotCount; ++i) {
    WingElementUI* slot = i < static_cast<int>(found.size()) ? found[i] : nullptr;
    if (!slot) {
      engine::Object& made = engine::Instantiate(*slotTemplate, content.Get());
      slot = &made.GetOrAdd<WingElementUI>();
      slot->BindImages();
    }
    slot->Owner().SetActive(true);
    _slotItems.emplace_back(slot);
  }
  for (size_t i = VisibleSlotCount; i < found.size(); ++i) found[i]->Owner().SetActive(false);

  // The first slot's width stands for all of them; the fallback keeps the step usable when that
  // width is not yet known.
  const float firstWidth = _slotItems.front()->CachedRect() ? _slotItems.front()->CachedRect()->Size().x : 0;
  _itemWidth = firstWidth > 0 ? firstWidth : kFallbackItemWidth;
  _itemStep = _itemWidth + itemSpacing;
  LayoutSlots();
  _poolBuilt = true;
}

// Slots pivot on their centre, so their anchored x is directly comparable with the viewport
// centre. With a width of 250 and spacing of 20 the centres lie at 125, 395, 665 and so on.
void WingInfiniteLoopingUI::LayoutSlots() {
  engine::RectTransform* rect = ContentRect();
  if (!rect) return;
  rect->SetSize({_itemStep * VisibleSlotCount, rect->Size().y});
  for (int i = 0; i < static_cast<int>(_slotItems.size()); ++i) {
    engine::RectTransform* slot = _slotItems[i] ? _slotItems[i]->CachedRect() : nullptr;
    if (!slot) continue;
    slot->SetAnchors({0, 0.5f}, {0, 0.5f});
    slot->SetPivot({0.5f, 0.5f});
    slot->SetAnchoredPosition({_itemStep * static_cast<float>(i) + _itemWidth * 0.5f, 0});
  }
}

// Assigns catalogue indices and resets positions, but does not redraw icons; RefreshAllItems does
// that from _slotCatalog and must follow when the selection has changed.
void WingInfiniteLoopingUI::ApplySlotLayout() {
  const int n = CatalogCount();
  if (n == 0) return;
  _slotCatalog.assign(_slotItems.size(), -1);
  // The centre slot gets the selected index and its neighbours the entries before and after. The
  // sum can be negative or exceed the catalogue, hence Mod; a catalogue shorter than the row shows
  // wings more than once.
  for (int i = 0; i < static_cast<int>(_slotItems.size()); ++i)
    _slotCatalog[i] = Mod(i + _selectedCatalogIndex - CenterSlotIndex, n);
  LayoutSlots();
  SetContentX(ContentXCentering(CenterSlotIndex));
  UpdateDepthVisualsFromViewport();
}

// Slots without a valid catalogue index keep what they show. The index is also used as the tier
// when asking whether the wing is unlocked.
void WingInfiniteLoopingUI::RefreshSlotItem(int slot) {
  if (slot < 0 || slot >= static_cast<int>(_slotItems.size()) || !_slotItems[slot]) return;
  const std::vector<SOWingEquipData*> catalog = Catalog();
  const int index = slot < static_cast<int>(_slotCatalog.size()) ? _slotCatalog[slot] : -1;
  if (index < 0 || index >= static_cast<int>(catalog.size())) return;
  WingController* wings = WingController::Instance();
  _slotItems[slot]->Init(catalog[index], index, wings && wings->IsTierUnlocked(index),
                         slot == CenterSlotIndex, false);
}

void WingInfiniteLoopingUI::RefreshAllItems() {
  for (int i = 0; i < static_cast<int>(_slotItems.size()); ++i) RefreshSlotItem(i);
  UpdateDepthVisualsFromViewport();
}

void WingInfiniteLoopingUI::UpdateDepthVisualsFromViewport() {
  if (_slotItems.empty() || _itemStep <= 0) return;
  // The middle of the viewport expressed in content coordinates, where the slots' positions live.
  const float centre = ViewportWidth() * 0.5f - ContentX();
  for (const engine::Ref<WingElementUI>& slot : _slotItems) {
    if (!slot || !slot->Owner().ActiveInHierarchy() || !slot->CachedRect()) continue;
    // Distance from the middle in steps, capped at 1. A slot half a step away gets a scale and
    // offset halfway between the centre and side values; from one full step on, the side values
    // apply. The earlier test of _itemStep prevents a division by zero.
    const float d =
        std::clamp(std::abs(slot->CachedRect()->AnchoredPosition().x - centre) / _itemStep, 0.0f, 1.0f);
    slot->ApplyCarouselDepth(centerScale + d * (sideScale - centerScale), 1,
                             centerOffsetY + d * (sideOffsetY - centerOffsetY));
  }
}

// The controller is updated before the callback, because the screen's RefreshView reads the
// selection from there; a stale value would send the carousel back to the old wing.
void WingInfiniteLoopingUI::ApplySelectionChanged(bool notify) {
  if (WingController* wings = WingController::Instance())
    wings->SetSelectedTierIndexSilent(_selectedCatalogIndex);
  if (notify && _onSelectionChanged) _onSelectionChanged(_selectedCatalogIndex);
}

void WingInfiniteLoopingUI::Init(std::function<void(int)> onSelectionChanged) {
  _onSelectionChanged = std::move(onSelectionChanged);
  EnsurePool();
  const int n = CatalogCount();
  if (n == 0) return;
  WingController* wings = WingController::Instance();
  _selectedCatalogIndex = Mod(wings ? wings->SelectedTierIndex() : 0, n);
  _pendingStepCount = 0;
  ApplySlotLayout();
  RefreshAllItems();
  // The starting wing is stored without notifying, since nobody has chosen a new one.
  ApplySelectionChanged(false);
}

void WingInfiniteLoopingUI::Refresh() {
  const int n = CatalogCount();
  // Ignored during a slide, because dealing the row again would move the content from under the
  // animation.
  if (!_poolBuilt || n == 0 || _isStepAnimating || _isDragSnapping) return;
  WingController* wings = WingController::Instance();
  const int selected = Mod(wings ? wings->SelectedTierIndex() : 0, n);
  // The row is only repositioned when the selection really differs, so a plain data change redraws
  // the icons where they are.
  if (selected != _selectedCatalogIndex) {
    _selectedCatalogIndex = selected;
    ApplySlotLayout();
  }
  RefreshAllItems();
}

// The direction is that of the content: -1 slides the row left and brings in the next wing. The
// queue counts in catalogue direction, so -1 adds one and +1 takes one away; opposite requests
// cancel out while waiting.
void WingInfiniteLoopingUI::QueueStep(int contentDirection) {
  if (CatalogCount() < 2) return;
  if (!_isStepAnimating) {
    BeginStepAnimation(contentDirection);
    return;
  }
  _pendingStepCount += contentDirection < 0 ? 1 : -1;
}

void WingInfiniteLoopingUI::CancelSnap() {
  _isDragSnapping = false;
  _snapAfterDrag = false;
}

void WingInfiniteLoopingUI::EnableScroll(bool on) {
  if (!scrollView) return;
  // Leftover inertia is stopped before the slide takes over the content's position.
  if (!on) scrollView->StopMovement();
  scrollView->SetEnabled(on);
}

// Starts from wherever the content is now. Scrolling stays off until CompleteStep or
// CompleteDragSnap turns it on again.
void WingInfiniteLoopingUI::StartSlide(float endX, float duration) {
  _animStartX = ContentX();
  _animEndX = endX;
  _animElapsed = 0;
  _animDuration = duration;
  EnableScroll(false);
}

void WingInfiniteLoopingUI::BeginStepAnimation(int direction) {
  // A step takes over from a snap that is running or waiting: it ends where the row, dealt again, puts
  // the new wing in the middle, whatever point the snap had reached.
  CancelSnap();
  _isStepAnimating = true;
  _stepAnimDirection = direction;
  StartSlide(ContentXCentering(CenterSlotIndex) + _itemStep * static_cast<float>(direction),
             stepAnimDuration);
}

void WingInfiniteLoopingUI::TickAnimation() {
  // Unscaled time keeps the slide running when the game's time scale is 0. A duration of zero or
  // less finishes on the first tick.
  _animElapsed += engine::Time::UnscaledDeltaTime();
  const float t = _animDuration <= 0 ? 1.0f : std::clamp(_animElapsed / _animDuration, 0.0f, 1.0f);
  SetContentX(_animStartX + EaseOutCubic(t) * (_animEndX - _animStartX));
  UpdateDepthVisualsFromViewport();
  if (t < 1) return;
  SetContentX(_animEndX);
  if (_isStepAnimating)
    CompleteStep();
  else
    CompleteDragSnap();
}

// The slide has put the neighbouring slot in the middle. Dealing the row again gives that wing to
// the centre slot and moves the content back by one step, leaving the same wing in view.
void WingInfiniteLoopingUI::CompleteStep() {
  // Cleared before the callback runs, so that a step requested from it starts at once instead of
  // being queued.
  _isStepAnimating = false;
  EnableScroll(true);
  const int n = CatalogCount();
  if (n == 0) return;
  _selectedCatalogIndex = Mod(_selectedCatalogIndex + (_stepAnimDirection < 0 ? 1 : -1), n);
  ApplySlotLayout();
  RefreshAllItems();
  ApplySelectionChanged(true);
  if (_isStepAnimating) return;  // the callback started a step of its own
  // One queued step is used up per finished slide, so several quick presses pass through every
  // wing between and notify for each.
  if (_pendingStepCount > 0) {
    --_pendingStepCount;
    BeginStepAnimation(-1);
  } else if (_pendingStepCount < 0) {
    ++_pendingStepCount;
    BeginStepAnimation(+1);
  }
}

// A drag cannot interrupt a step, but it replaces a snap and discards the queued steps.
void WingInfiniteLoopingUI::OnBeginDrag(const engine::PointerEventData& eventData) {
  if (_isStepAnimating) return;
  _isDragging = true;
  CancelSnap();
  _pendingStepCount = 0;
  if (!scrollView) return;
  scrollView->StopMovement();
  scrollView->OnBeginDrag(eventData);
}

// Only marks that a snap is due; LateUpdate waits for the inertia to die down before starting it.
void WingInfiniteLoopingUI::OnEndDrag(const engine::PointerEventData& eventData) {
  _isDragging = false;
  _snapAfterDrag = true;
  if (scrollView) scrollView->OnEndDrag(eventData);
}

void WingInfiniteLoopingUI::OnScrollValueChanged(engine::Vec2) {
  // During a slide TickAnimation already updates the depth after moving the content.
  if (_isStepAnimating || _isDragSnapping || !_poolBuilt) return;
  UpdateDepthVisualsFromViewport();
}

// Picks the slot whose centre is nearest the middle of the viewport. With the middle at 600,
// centres at 395 and 665 are 205 and 65 away, so the second wins; on a tie the lower slot is kept.
void WingInfiniteLoopingUI::BeginDragSnap() {
  _snapAfterDrag = false;
  const float centre = ViewportWidth() * 0.5f - ContentX();
  int target = CenterSlotIndex;
  float best = 0;
  for (int i = 0; i < static_cast<int>(_slotItems.size()); ++i) {
    if (!_slotItems[i] || !_slotItems[i]->CachedRect()) continue;
    const float distance = std::abs(_slotItems[i]->CachedRect()->AnchoredPosition().x - centre);
    if (i == 0 || distance < best) {
      best = distance;
      target = i;
    }
  }
  _dragSnapTargetSlot = target;
  _isDragSnapping = true;
  StartSlide(ContentXCentering(target), dragSnapDuration);
}

void WingInfiniteLoopingUI::CompleteDragSnap() {
  _isDragSnapping = false;
  EnableScroll(true);
  // The row came to rest on the wing already selected, so it is only put back in place and nobody
  // is notified.
  if (_dragSnapTargetSlot == CenterSlotIndex) {
    ApplySlotLayout();
    return;
  }
  const int n = CatalogCount();
  if (n == 0) return;
  // The selection moves by the slot's distance from the centre: two slots to the right means two
  // wings further, wrapped at the catalogue's end.
  _selectedCatalogIndex = Mod(_selectedCatalogIndex + _dragSnapTargetSlot - CenterSlotIndex, n);
  ApplySlotLayout();
  RefreshAllItems();
  ApplySelectionChanged(true);
}

void WingInfiniteLoopingUI::LateUpdate() {
  if (_isStepAnimating || _isDragSnapping) {
    TickAnimation();
    return;
  }
  if (!_snapAfterDrag || _isDragging || !_poolBuilt) return;
  const engine::Vec2 velocity = scrollView ? scrollView->Velocity() : engine::Vec2{0, 0};
  // Squares are compared to avoid a square root. While the row is faster than the threshold, the
  // check is repeated next frame.
  if (velocity.x * velocity.x + velocity.y * velocity.y > snapVelocityThreshold * snapVelocityThreshold)
    return;
  BeginDragSnap();
}

// Without animation the row jumps to the wing at once, and choosing the current one merely redraws
// it without notifying. With animation it gets there by single steps.
void WingInfiniteLoopingUI::SelectIndex(int index, bool animate) {
  const int n = CatalogCount();
  if (n == 0) return;
  const int target = Mod(index, n);
  if (!animate) {
    if (target == _selectedCatalogIndex) {
      RefreshAllItems();
      return;
    }
    _selectedCatalogIndex = target;
    _pendingStepCount = 0;
    ApplySlotLayout();
    RefreshAllItems();
    ApplySelectionChanged(true);
    return;
  }
  // Takes the shorter way round. With 10 wings, going from 9 to 0 gives -9, which is below -5 and
  // becomes +1: one step forward instead of nine back.
  int delta = target - _selectedCatalogIndex;
  if (delta > n / 2)
    delta -= n;
  else if (delta < -(n / 2))
    delta += n;
  if (delta == 0) return;
  _pendingStepCount = 0;
  // The first call starts sliding if the row is at rest, and the remaining ones wait in the queue.
  for (int i = 0; i < std::abs(delta); ++i) QueueStep(delta > 0 ? -1 : +1);
}

}  // namespace Games
