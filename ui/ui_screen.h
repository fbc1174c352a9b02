// Screens: the full-screen counterpart of popups. One instance per screen class, made from the view
// template the screen catalogue ("Data/ScreenData") names for it; one current screen, whose every change
// is announced; and a back history of at most 32 earlier screens. A screen X derives from UIScreen<X>;
// one that buttons open by name is registered in its .cpp with ENGINE_REGISTER_CLASS(X, UIScreen);
// UIScreen<> (UIScreen<void>) holds the registry. Misconfiguration is logged under "UIScreen".
#pragma once

#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/content/handle.h"
#include "platform/scene/class_registry.h"
#include "platform/scene/signal.h"
#include "platform/scene/template.h"
#include "ui/ui_base_view.h"
#include "ui/ui_classes.h"

namespace Korvex::Core::UI {

class ScreenData;

template <typename T = void>
class UIScreen;

template <>
class UIScreen<void> : public UIBaseView {
 public:
  static constexpr std::string_view ScreenDataResourcePath = "Data/ScreenData";
  static constexpr size_t MaxHistoryDepth = 32;

  // Makes the screen of a registered class current.
  static void OpenScreenByTypeAsync(const engine::ClassInfo* type, bool remember = true);
  // Closes the current screen (remembered first when asked) and opens `ins`, unless the current screen
  // is already of exactly that class. The change is announced twice: from the screen's open and here.
  static void OpenScreenWithInstance(const engine::ClassInfo* type, UIScreen<>* ins, bool remember = true);
  // Opens the newest live screen of the history without remembering the current one.
  static void OpenPrevious();
  static void PreloadAsyncView(const engine::ClassInfo* type);
  static void PreloadViewByTypeAsync(const engine::ClassInfo* type,
                                     std::function<void(UIScreen<>&)> onComplete = {});
  static void PreloadViewByTypesAsync(const std::vector<const engine::ClassInfo*>& types);

  // The parent of screen instances.
  static engine::Object* ScreenHolder();
  static UIScreen<>* currentScreen();
  static engine::Signal<UIScreen<>*>& OnCurrentScreenChanged();
  // Earlier screens, newest last; destroyed ones may still stand in it until the next purge.
  static const std::vector<engine::Ref<UIScreen<>>>& History() { return HistoryView; }

  // The class every screen class derives from in the class registry, "UIScreen".
  static const engine::ClassInfo& BaseClass();
  // Forgets every screen, the history, the catalogue and the change listeners; once at application start.
  static void ResetStaticState();

  // The same as OpenPrevious, whatever the screen it is called on.
  void ShowLast(bool isUseTransition = false);

  // Shows the screen in front, plays the show motion and makes it current.
  void OnOpen() override;

 protected:
  // The live instance of each screen class (destroyed ones until the next purge).
  static const std::unordered_map<const engine::ClassInfo*, engine::Ref<UIScreen<>>>& Screens();
  static std::vector<engine::Ref<UIScreen<>>> HistoryView;

  static void ResolveScreenAsync(const engine::ClassInfo* type, std::function<void(UIScreen<>&)> onResolved);
  static UIScreen<>* LiveScreen(const engine::ClassInfo& type);
  // The catalogue's load of a class's template, loading the catalogue first when needed.
  static engine::Handle<engine::Template> CatalogueHandle(const engine::ClassInfo* type);

 private:
  static void OpenView(UIScreen<>* view, bool remember = false, bool isUseTransition = false);
  static void SetCurrentScreen(UIScreen<>* screen);
  static void PushHistory(UIScreen<>* screen);
  static void RebuildHistory(size_t maxDepth);
  static UIScreen<>* TryPopHistory();
  static void OnSceneUnloaded(const std::string& scene);
  static void PurgeDestroyed();
};

// The registry's operations for the screen class T itself.
template <typename T>
class UIScreen : public UIScreen<void> {
 public:
  // Makes the instance of T current, then hands it to `onComplete`, also when it already was current.
  // `isUseTransition` changes nothing.
  static void OpenViewAsync(std::function<void(T&)> onComplete = {}, bool remember = true,
                            bool isUseTransition = true) {
    (void)isUseTransition;
    ResolveScreenAsync(&Class(), [onComplete = std::move(onComplete), remember](UIScreen<>& screen) {
      engine::Ref<UIScreen<>> ref(&screen);
      OpenScreenWithInstance(&Class(), &screen, remember);
      if (T* typed = dynamic_cast<T*>(ref.Get()); typed && onComplete) onComplete(*typed);
    });
  }
  // Closes the instance of T; the current screen and the history stay as they are.
  static void CloseView() {
    if (UIScreen<>* screen = LiveScreen(Class())) screen->Close();
  }
  static T* GetView() { return dynamic_cast<T*>(LiveScreen(Class())); }
  // The catalogue's load of T's template, started when needed; no instance is made.
  static engine::Handle<engine::Template> PreloadView() { return CatalogueHandle(&Class()); }
  static void PreloadViewAsync(std::function<void(T&)> onComplete = {}) {
    ResolveScreenAsync(&Class(), [onComplete = std::move(onComplete)](UIScreen<>& screen) {
      if (T* typed = dynamic_cast<T*>(&screen); typed && onComplete) onComplete(*typed);
    });
  }

  static const engine::ClassInfo& Class() { return ClassOf<T>("UIScreen"); }
};

}  // namespace Korvex::Core::UI
