// Popups: one instance per popup class, made from the view template the popup catalogue names for the
// class the first time it is needed, then kept and reused for the rest of the scene. Popups keep no
// history: opening one brings it to the front and counts it once among the open popups; closing it
// plays its hide motion, hides it, runs the caller's callback and only then stops counting it.
//
// A game popup X derives from UIPopup<X>, is listed in "Data/PopupData" under the type name "X", and is
// opened with UIPopup<X>::OpenViewAsync; the opener passes its data to X's own Init in the callback,
// which runs after the show motion has started. UIPopup<> (UIPopup<void>) is the base of them all and
// holds the registry. A popup's buttons ignore taps from its close until it opens again, so that a
// second tap on a closing popup never acts twice. Misconfiguration is logged under "UIPopup" and
// abandons the request without calling back.
#pragma once

#include <functional>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/scene/class_registry.h"
#include "ui/ui_base_view.h"
#include "ui/ui_classes.h"

namespace Korvex::Core::UI {

class PopupData;

template <typename T = void>
class UIPopup;

template <>
class UIPopup<void> : public UIBaseView {
 public:
  static constexpr std::string_view PopupDataResourcePath = "Data/PopupData";

  // Whether a popup is open or still closing (its close callback has not yet returned).
  static bool IsPopupOn();
  // Closes every open popup; each stops counting as its hide motion ends.
  static void CloseAllPopup();
  // Makes the popup of a registered class without opening it; the callback gets it hidden.
  static void PreloadPopupByTypeAsync(const engine::ClassInfo* type,
                                      std::function<void(UIPopup<>&)> onComplete = {});
  static void PreloadPopupByTypesAsync(const std::vector<const engine::ClassInfo*>& types);

  // The class every popup class derives from in the class registry, "UIPopup".
  static const engine::ClassInfo& BaseClass();
  // Forgets every popup and the catalogue; once at application start, before the first scene.
  static void ResetStaticState();

  // Shows the popup, brings it to the front, counts it and plays the show motion.
  void OnOpen() override;
  // Plays the hide motion; at its end the popup is hidden, `callbackClose` runs, and the popup stops
  // counting. An override wraps the callback and calls this one.
  void OnClose(Action callbackClose = {}) override;

 protected:
  // The live instance of each popup class (destroyed ones until the next purge).
  static const std::unordered_map<const engine::ClassInfo*, engine::Ref<UIPopup<>>>& Popups();

  // The live instance of `type`, made from its template when needed: at once when it exists or its
  // template has loaded, otherwise once the template loads.
  static void ResolvePopupAsync(const engine::ClassInfo* type, std::function<void(UIPopup<>&)> onResolved);
  static UIPopup<>* LivePopup(const engine::ClassInfo& type);

 private:
  static void OnSceneUnloaded(const std::string& scene);
  static void PurgeDestroyed();
  void ActionClose(const Action& callbackClose);
  void SetTakesTaps(bool on);
};

// The registry's operations for the popup class T itself.
template <typename T>
class UIPopup : public UIPopup<void> {
 public:
  // Opens the single instance of T, then hands it to `onComplete` (inside this call when it exists or
  // its template has loaded).
  static void OpenViewAsync(std::function<void(T&)> onComplete = {}) {
    ResolvePopupAsync(&Class(), [onComplete = std::move(onComplete)](UIPopup<>& popup) {
      popup.Open();
      if (T* typed = dynamic_cast<T*>(&popup); typed && onComplete) onComplete(*typed);
    });
  }
  // Closes the instance of T when it is shown.
  static void CloseView() {
    if (UIPopup<>* popup = LivePopup(Class()); popup && popup->Owner().ActiveSelf()) popup->Close();
  }
  // Makes the instance of T without opening it.
  static void PreloadViewAsync(std::function<void(T&)> onComplete = {}) {
    ResolvePopupAsync(&Class(), [onComplete = std::move(onComplete)](UIPopup<>& popup) {
      if (T* typed = dynamic_cast<T*>(&popup); typed && onComplete) onComplete(*typed);
    });
  }

  static const engine::ClassInfo& Class() { return ClassOf<T>("UIPopup"); }
};

}  // namespace Korvex::Core::UI
