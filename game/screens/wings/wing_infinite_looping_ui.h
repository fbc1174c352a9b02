// The wing carousel: five slots side by side in a horizontal scroll view, the middle one larger. A step
// slides the row by one slot and then deals the catalogue onto the slots again so that the chosen wing is
// back in the middle; a drag moves the row freely and, once it has slowed down, snaps to the nearest slot.
// The catalogue wraps both ways. Slides run on unscaled time.
//
// It sits on the scroll view's object ahead of the scroll view, so that it hears a drag begin and end; it
// passes both on to the scroll view.
#pragma once

#include <functional>
#include <vector>

#include "game/screens/wings/wing_element_ui.h"
#include "platform/canvas/pointer_handlers.h"
#include "platform/canvas/scroll_rect.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/template.h"

namespace Games {

class WingInfiniteLoopingUI : public engine::Component,
                              public engine::IBeginDragHandler,
                              public engine::IEndDragHandler {
 public:
  static constexpr int VisibleSlotCount = 5;
  static constexpr int CenterSlotIndex = 2;

  engine::Ref<engine::ScrollRect> scrollView;
  // The scroll view's content, which holds the slots.
  engine::Ref<engine::Object> content;
  const engine::Template* slotTemplate = nullptr;
  float itemSpacing = 40;
  float stepAnimDuration = 0.28f;
  float dragSnapDuration = 0.22f;
  float snapVelocityThreshold = 80;
  float centerScale = 2;
  float sideScale = 0.75f;
  float centerOffsetY = 0;
  float sideOffsetY = -20;
  float sideAlphaStep = 0.22f;
  float minSideAlpha = 0.42f;

  // Builds the slots and shows the controller's selected wing in the centre, without calling back.
  void Init(std::function<void(int)> onSelectionChanged);
  // Re-reads the selected wing and redraws the slots; ignored while a slide runs.
  void Refresh();
  void SelectPrevious() { QueueStep(+1); }
  void SelectNext() { QueueStep(-1); }
  // Jumps to a catalogue index, or steps there along the shorter way round.
  void SelectIndex(int index, bool animate);

  virtual void OnBeginDrag(const engine::PointerEventData& eventData) override;
  virtual void OnEndDrag(const engine::PointerEventData& eventData) override;

  int SelectedCatalogIndex() const { return _selectedCatalogIndex; }
  const std::vector<engine::Ref<WingElementUI>>& SlotItems() const { return _slotItems; }
  float ItemStep() const { return _itemStep; }
  bool IsStepAnimating() const { return _isStepAnimating; }
  bool IsDragSnapping() const { return _isDragSnapping; }
  int PendingStepCount() const { return _pendingStepCount; }
  // The content x at which slot `slot` sits in the middle of the viewport.
  float ContentXCentering(int slot) const;

  static int Mod(int value, int n) { return n <= 0 ? 0 : ((value % n) + n) % n; }

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  int CatalogCount() const;
  engine::RectTransform* ContentRect() const { return content ? content->Rect() : nullptr; }
  float ViewportWidth() const;
  float ContentX() const;
  void SetContentX(float x);

  void EnsurePool();
  void LayoutSlots();
  void ApplySlotLayout();
  void RefreshSlotItem(int slot);
  void RefreshAllItems();
  void UpdateDepthVisualsFromViewport();
  void ApplySelectionChanged(bool notify);

  void QueueStep(int contentDirection);
  void BeginStepAnimation(int direction);
  void StartSlide(float endX, float duration);
  void TickAnimation();
  void CompleteStep();
  void BeginDragSnap();
  void CompleteDragSnap();
  void CancelSnap();
  void EnableScroll(bool on);
  void OnScrollValueChanged(engine::Vec2 position);

  std::vector<engine::Ref<WingElementUI>> _slotItems;
  // The catalogue index dealt to each slot.
  std::vector<int> _slotCatalog;
  float _itemWidth = 250;
  float _itemStep = 290;
  int _selectedCatalogIndex = 0;
  bool _poolBuilt = false;
  bool _isDragging = false;
  bool _isStepAnimating = false;
  bool _isDragSnapping = false;
  bool _snapAfterDrag = false;
  int _pendingStepCount = 0;
  int _stepAnimDirection = 0;
  float _animStartX = 0;
  float _animEndX = 0;
  float _animElapsed = 0;
  float _animDuration = 0;
  int _dragSnapTargetSlot = CenterSlotIndex;
  std::function<void(int)> _onSelectionChanged;
};

}  // namespace Games
