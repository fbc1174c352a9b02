#include "ui/ui_popup.h"

#include <algorithm>
#include <memory>

#include "core/mono_extension.h"
#include "platform/canvas/canvas_group.h"
#include "platform/scene/world.h"
#include "ui/object_finder.h"
#include "ui/popup_data.h"
#include "ui/view_registry.h"

namespace Korvex::Core::UI {

namespace {
const engine::ClassInfo& popupClass = AddClass<UIPopup<>>("UIPopup", "");

struct State {
  ViewRegistry<UIPopup<>, PopupData> popups{"Popup", &PopupData::GetPopupAsync};
  std::vector<engine::Ref<UIPopup<>>> activePopups;  // in the order they were opened, once each
  std::vector<engine::Ref<UIPopup<>>> closeBuffer;
  engine::ListenerId sceneUnloadedListener = 0;
};

State& S() {
  static State state;
  return state;
}

engine::Object* PopupHolder() {
  ObjectFinder* finder = ObjectFinder::Instance();
  return finder ? finder->GetObject(ObjectID::PopupHolder) : nullptr;
}
}  // namespace

const engine::ClassInfo& UIPopup<void>::BaseClass() { return popupClass; }

const std::unordered_map<const engine::ClassInfo*, engine::Ref<UIPopup<>>>& UIPopup<void>::Popups() {
  return S().popups.views;
}

bool UIPopup<void>::IsPopupOn() {
  // A popup destroyed without its close (its scene was unloaded) counts no more.
  const auto& active = S().activePopups;
  return std::any_of(active.begin(), active.end(), [](const engine::Ref<UIPopup<>>& p) { return bool(p); });
}

void UIPopup<void>::CloseAllPopup() {
  State& s = S();
  if (s.activePopups.empty()) return;
  s.closeBuffer = s.activePopups;
  for (auto& popup : s.closeBuffer)
    if (popup) popup->OnClose();
  s.closeBuffer.clear();
}

void UIPopup<void>::PreloadPopupByTypeAsync(const engine::ClassInfo* type,
                                            std::function<void(UIPopup<>&)> onComplete) {
  ResolvePopupAsync(type, [onComplete = std::move(onComplete)](UIPopup<>& popup) {
    if (onComplete) onComplete(popup);
  });
}

void UIPopup<void>::PreloadPopupByTypesAsync(const std::vector<const engine::ClassInfo*>& types) {
  for (const engine::ClassInfo* type : types)
    if (type) PreloadPopupByTypeAsync(type);
}

void UIPopup<void>::ResetStaticState() {
  State& s = S();
  s.popups.views.clear();
  s.popups.ForgetCatalogue();
  s.activePopups.clear();
  s.closeBuffer.clear();
  if (s.sceneUnloadedListener) engine::World::SceneUnloaded().Remove(s.sceneUnloadedListener);
  s.sceneUnloadedListener = engine::World::SceneUnloaded().Add(&OnSceneUnloaded);
}

UIPopup<>* UIPopup<void>::LivePopup(const engine::ClassInfo& type) { return S().popups.Live(type); }

void UIPopup<void>::ResolvePopupAsync(const engine::ClassInfo* type,
                                      std::function<void(UIPopup<>&)> onResolved) {
  S().popups.Resolve(type, popupClass, PopupHolder, std::move(onResolved));
}

void UIPopup<void>::OnOpen() {
  MonoExtension::Show(Owner());
  Owner().SetAsLastSibling();
  auto& active = S().activePopups;
  engine::Ref<UIPopup<>> self(this);
  if (std::find(active.begin(), active.end(), self) == active.end()) active.push_back(self);
  SetTakesTaps(true);
  UIBaseView::OnOpen();
}

void UIPopup<void>::OnClose(Action callbackClose) {
  SetTakesTaps(false);
  IAnimation& anim = Anim();
  anim.OnStop();
  anim.SetReverseCompleteCallback(
          [self = engine::Ref<UIPopup<>>(this), callbackClose = std::move(callbackClose)] {
            if (self) self->ActionClose(callbackClose);
          })
      .OnReverse();
}

void UIPopup<void>::ActionClose(const Action& callbackClose) {
  MonoExtension::Hide(Owner());
  // Still counted while the callback runs, so that a popup opened from it sees this one as open.
  engine::Ref<UIPopup<>> self(this);
  if (callbackClose) callbackClose();
  // A popup the callback opened again stays counted.
  if (self && self->Owner().ActiveSelf()) return;
  auto& active = S().activePopups;
  auto it = std::find(active.begin(), active.end(), self);
  if (it != active.end()) active.erase(it);
}

void UIPopup<void>::SetTakesTaps(bool on) { Owner().GetOrAdd<engine::CanvasGroup>().SetInteractable(on); }

void UIPopup<void>::OnSceneUnloaded(const std::string&) { PurgeDestroyed(); }

void UIPopup<void>::PurgeDestroyed() {
  State& s = S();
  s.popups.Purge();
  for (size_t i = s.activePopups.size(); i-- > 0;)
    if (!s.activePopups[i]) s.activePopups.erase(s.activePopups.begin() + static_cast<std::ptrdiff_t>(i));
}

}  // namespace Korvex::Core::UI
