#include "ui/ui_popup.h"

#include <algorithm>
#include <memory>

#include "core/addressable_load.h"
#include "core/kx_logger.h"
#include "core/mono_extension.h"
#include "platform/canvas/canvas_group.h"
#include "platform/content/content.h"
#include "platform/scene/template.h"
#include "platform/scene/world.h"
#include "ui/object_finder.h"
#include "ui/popup_data.h"

namespace Korvex::Core::UI {

namespace {
constexpr std::string_view kTag = "UIPopup";

const engine::ClassInfo& popupClass = AddClass<UIPopup<>>("UIPopup", "");

struct Registry {
  std::vector<engine::Ref<UIPopup<>>> activePopups;  // in the order they were opened, once each
  std::vector<const engine::ClassInfo*> staleKeyBuffer;
  std::vector<engine::Ref<UIPopup<>>> closeBuffer;
  std::shared_ptr<PopupData> popupData;
  engine::ListenerId sceneUnloadedListener = 0;
};

Registry& R() {
  static Registry registry;
  return registry;
}
}  // namespace

std::unordered_map<const engine::ClassInfo*, engine::Ref<UIPopup<>>> UIPopup<void>::Popups;

const engine::ClassInfo& UIPopup<void>::BaseClass() { return popupClass; }

bool UIPopup<void>::IsPopupOn() {
  // A popup destroyed without its close (its scene was unloaded) counts no more.
  const auto& active = R().activePopups;
  return std::any_of(active.begin(), active.end(), [](const engine::Ref<UIPopup<>>& p) { return bool(p); });
}

void UIPopup<void>::CloseAllPopup() {
  Registry& r = R();
  if (r.activePopups.empty()) return;
  r.closeBuffer = r.activePopups;
  for (auto& popup : r.closeBuffer)
    if (popup) popup->OnClose();
  r.closeBuffer.clear();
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
  Registry& r = R();
  Popups.clear();
  r.activePopups.clear();
  r.staleKeyBuffer.clear();
  r.closeBuffer.clear();
  r.popupData.reset();
  if (r.sceneUnloadedListener) engine::World::SceneUnloaded().Remove(r.sceneUnloadedListener);
  r.sceneUnloadedListener = engine::World::SceneUnloaded().Add(&OnSceneUnloaded);
}

UIPopup<>* UIPopup<void>::LivePopup(const engine::ClassInfo& type) {
  auto found = Popups.find(&type);
  return found == Popups.end() ? nullptr : found->second.Get();
}

void UIPopup<void>::ResolvePopupAsync(const engine::ClassInfo* type,
                                      std::function<void(UIPopup<>&)> onResolved) {
  if (!type) {
    KXLogger::Error(kTag, "ResolvePopupAsync called with null type");
    return;
  }
  if (!type->DerivesFrom(popupClass)) {
    KXLogger::Error(kTag, "Type " + type->name + " is not a UIPopup");
    return;
  }
  if (UIPopup<>* live = LivePopup(*type)) {
    onResolved(*live);
    return;
  }
  Registry& r = R();
  if (!r.popupData) r.popupData = engine::Resources::Load<PopupData>(PopupDataResourcePath);
  if (!r.popupData) {
    KXLogger::Error(kTag, "PopupData asset not found at Resources/Data/PopupData");
    return;
  }
  AddressableLoad::WhenReady<engine::Template>(
      r.popupData->GetPopupAsync(type),
      [type, onResolved = std::move(onResolved)](engine::Template& prefab) {
        if (UIPopup<>* popup = GetOrCreatePopup(*type, &prefab)) onResolved(*popup);
      },
      kTag, type->name);
}

UIPopup<>* UIPopup<void>::GetOrCreatePopup(const engine::ClassInfo& type, const engine::Template* prefab) {
  if (auto found = Popups.find(&type); found != Popups.end()) {
    if (UIPopup<>* live = found->second.Get()) return live;
    Popups.erase(found);
  }
  if (!prefab) {
    KXLogger::Error(kTag, "Popup prefab is null for type " + type.name);
    return nullptr;
  }
  ObjectFinder* finder = ObjectFinder::Instance();
  engine::Object* holder = finder ? finder->GetObject(ObjectID::PopupHolder) : nullptr;
  engine::Object& instance = engine::Instantiate(*prefab, holder);
  auto* popup = dynamic_cast<UIPopup<>*>(type.findOn ? type.findOn(instance) : nullptr);
  if (!popup) {
    // The row names a template of another class: nothing may be registered under this one.
    KXLogger::Error(kTag, "Popup prefab is null for type " + type.name + " (" + prefab->id + " has no " +
                              type.name + ")");
    instance.Destroy();
    return nullptr;
  }
  if (instance.ActiveSelf()) MonoExtension::Hide(instance);
  Popups[&type] = popup;
  return popup;
}

void UIPopup<void>::OnOpen() {
  MonoExtension::Show(Owner());
  Owner().SetAsLastSibling();
  auto& active = R().activePopups;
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
  auto& active = R().activePopups;
  auto it = std::find(active.begin(), active.end(), self);
  if (it != active.end()) active.erase(it);
}

void UIPopup<void>::SetTakesTaps(bool on) { Owner().GetOrAdd<engine::CanvasGroup>().SetInteractable(on); }

void UIPopup<void>::OnSceneUnloaded(const std::string&) { PurgeDestroyed(); }

void UIPopup<void>::PurgeDestroyed() {
  Registry& r = R();
  for (auto& [type, popup] : Popups)
    if (!popup) r.staleKeyBuffer.push_back(type);
  for (const engine::ClassInfo* type : r.staleKeyBuffer) Popups.erase(type);
  r.staleKeyBuffer.clear();
  for (size_t i = r.activePopups.size(); i-- > 0;)
    if (!r.activePopups[i]) r.activePopups.erase(r.activePopups.begin() + static_cast<std::ptrdiff_t>(i));
}

}  // namespace Korvex::Core::UI
