#include "ui/ui_screen.h"

#include <memory>
#include <typeinfo>

#include "core/kx_logger.h"
#include "core/mono_extension.h"
#include "platform/scene/world.h"
#include "ui/object_finder.h"
#include "ui/screen_data.h"
#include "ui/view_registry.h"

namespace Korvex::Core::UI {

namespace {
const engine::ClassInfo& screenClass = AddClass<UIScreen<>>("UIScreen", "");

struct State {
  ViewRegistry<UIScreen<>, ScreenData> screens{"Screen", &ScreenData::GetScreenAsync};
  engine::Ref<engine::Object> screenHolder;
  engine::Ref<UIScreen<>> currentScreen;
  engine::Signal<UIScreen<>*> onCurrentScreenChanged;
  std::vector<engine::Ref<UIScreen<>>> historyBuffer;
  engine::ListenerId sceneUnloadedListener = 0;
};

State& R() {
  static State state;
  return state;
}

bool IsExactly(const UIScreen<>& screen, const engine::ClassInfo& type) {
  return engine::FullTypeName(typeid(screen)) == type.fullName;
}
}  // namespace

std::vector<engine::Ref<UIScreen<>>> UIScreen<void>::HistoryView;

const engine::ClassInfo& UIScreen<void>::BaseClass() { return screenClass; }

const std::unordered_map<const engine::ClassInfo*, engine::Ref<UIScreen<>>>& UIScreen<void>::Screens() {
  return R().screens.views;
}

UIScreen<>* UIScreen<void>::currentScreen() { return R().currentScreen.Get(); }

engine::Signal<UIScreen<>*>& UIScreen<void>::OnCurrentScreenChanged() { return R().onCurrentScreenChanged; }

void UIScreen<void>::SetCurrentScreen(UIScreen<>* screen) {
  R().currentScreen = screen;
  R().onCurrentScreenChanged.Dispatch(screen);
}

engine::Object* UIScreen<void>::ScreenHolder() {
  State& r = R();
  if (!r.screenHolder)
    if (ObjectFinder* finder = ObjectFinder::Instance())
      r.screenHolder = finder->GetObject(ObjectID::ScreenHolder);
  return r.screenHolder.Get();
}

void UIScreen<void>::ResetStaticState() {
  State& r = R();
  r.screens.views.clear();
  r.screens.ForgetCatalogue();
  HistoryView.clear();
  r.historyBuffer.clear();
  r.currentScreen.Reset();
  r.screenHolder.Reset();
  r.onCurrentScreenChanged.Clear();
  if (r.sceneUnloadedListener) engine::World::SceneUnloaded().Remove(r.sceneUnloadedListener);
  r.sceneUnloadedListener = engine::World::SceneUnloaded().Add(&OnSceneUnloaded);
}

UIScreen<>* UIScreen<void>::LiveScreen(const engine::ClassInfo& type) { return R().screens.Live(type); }

engine::Handle<engine::Template> UIScreen<void>::CatalogueHandle(const engine::ClassInfo* type) {
  ScreenData* data = R().screens.LoadCatalogue();
  return data ? data->GetScreenAsync(type) : engine::Handle<engine::Template>();
}

void UIScreen<void>::ResolveScreenAsync(const engine::ClassInfo* type,
                                        std::function<void(UIScreen<>&)> onResolved) {
  R().screens.Resolve(type, screenClass, ScreenHolder, std::move(onResolved));
}

void UIScreen<void>::OpenScreenByTypeAsync(const engine::ClassInfo* type, bool remember) {
  ResolveScreenAsync(
      type, [type, remember](UIScreen<>& screen) { OpenScreenWithInstance(type, &screen, remember); });
}

void UIScreen<void>::PreloadAsyncView(const engine::ClassInfo* type) {
  ResolveScreenAsync(type, [](UIScreen<>&) {});
}

void UIScreen<void>::PreloadViewByTypeAsync(const engine::ClassInfo* type,
                                            std::function<void(UIScreen<>&)> onComplete) {
  ResolveScreenAsync(type, [onComplete = std::move(onComplete)](UIScreen<>& screen) {
    if (onComplete) onComplete(screen);
  });
}

void UIScreen<void>::PreloadViewByTypesAsync(const std::vector<const engine::ClassInfo*>& types) {
  for (const engine::ClassInfo* type : types)
    if (type) PreloadAsyncView(type);
}

void UIScreen<void>::OpenScreenWithInstance(const engine::ClassInfo* type, UIScreen<>* ins, bool remember) {
  engine::Ref<UIScreen<>> target(ins);
  if (!target || !type) {
    KXLogger::Error("UIScreen",
                    "Screen instance is null or destroyed for type " + (type ? type->name : std::string()));
    return;
  }
  UIScreen<>* current = currentScreen();
  if (current && IsExactly(*current, *type)) return;
  if (current) {
    if (remember) PushHistory(current);
    current->OnClose();
  }
  if (!target) return;
  target->OnOpen();
  if (target) SetCurrentScreen(target.Get());
}

void UIScreen<void>::OpenView(UIScreen<>* view, bool remember, bool) {
  engine::Ref<UIScreen<>> target(view);
  if (!target) {
    KXLogger::Error("UIScreen", "OpenView called with a destroyed or null screen");
    return;
  }
  if (UIScreen<>* current = currentScreen()) {
    if (remember) PushHistory(current);
    current->OnClose();
  }
  if (!target) return;
  target->OnOpen();
  if (target) SetCurrentScreen(target.Get());
}

void UIScreen<void>::OnOpen() {
  MonoExtension::Show(Owner());
  Owner().SetAsLastSibling();
  UIBaseView::OnOpen();
  SetCurrentScreen(this);
}

void UIScreen<void>::PushHistory(UIScreen<>* screen) {
  engine::Ref<UIScreen<>> ref(screen);
  if (!ref) return;
  HistoryView.push_back(ref);
  if (HistoryView.size() > MaxHistoryDepth) RebuildHistory(MaxHistoryDepth);
}

void UIScreen<void>::RebuildHistory(size_t maxDepth) {
  if (HistoryView.empty()) return;
  auto& kept = R().historyBuffer;
  kept.clear();
  // From the newest down: the newest live screens, up to the depth.
  for (size_t i = HistoryView.size(); i-- > 0 && kept.size() < maxDepth;)
    if (HistoryView[i]) kept.push_back(HistoryView[i]);
  HistoryView.assign(kept.rbegin(), kept.rend());
  kept.clear();
}

UIScreen<>* UIScreen<void>::TryPopHistory() {
  while (!HistoryView.empty()) {
    engine::Ref<UIScreen<>> top = HistoryView.back();
    HistoryView.pop_back();
    if (top) return top.Get();
  }
  return nullptr;
}

void UIScreen<void>::OpenPrevious() {
  if (UIScreen<>* previous = TryPopHistory()) OpenView(previous, false);
}

void UIScreen<void>::ShowLast(bool) { OpenPrevious(); }

void UIScreen<void>::OnSceneUnloaded(const std::string&) { PurgeDestroyed(); }

void UIScreen<void>::PurgeDestroyed() {
  State& r = R();
  r.screens.Purge();
  if (!r.currentScreen) r.currentScreen.Reset();
  RebuildHistory(MaxHistoryDepth);
}

}  // namespace Korvex::Core::UI
