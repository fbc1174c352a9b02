// Base of every view (popups and screens): a canvas object with exactly one show/hide animation on it,
// chosen at creation by `animationMode` and the class name in `animationTypeName`. Opening plays the
// animation forwards; closing plays it in reverse, then hides the object and calls back once.
#pragma once

#include <string>

#include "platform/scene/component.h"
#include "ui/i_animation.h"
#include "ui/ui_default_animation.h"

namespace Korvex::Core::UI {

enum class UIAnimationMode { Default = 0, Custom = 1 };

class IView {
 public:
  virtual ~IView() = default;
  virtual void Open() = 0;
  virtual void Close() = 0;
};

class IAnimate {
 public:
  virtual ~IAnimate() = default;
  virtual void OnOpen() = 0;
  virtual void OnStop() = 0;
  virtual void OnClose(Action onComplete = {}) = 0;
};

class UIBaseView : public engine::Component, public IView, public IAnimate {
 public:
  // Default: the instant animation. Custom: the kind named below, a class deriving from UIBaseAnimation
  // (simple or full name); a name that is blank or names no such class falls back to Default.
  UIAnimationMode animationMode = UIAnimationMode::Custom;
  std::string animationTypeName = "Korvex.Core.UI.UIFadeAnimation";

  // Runs OnOpen (the overridden one, if any).
  void Open() final;
  // Runs OnClose without a callback.
  void Close() final;
  void OnStop() final;

  // Stops the animation and plays the show motion.
  void OnOpen() override;
  // Stops the animation and plays the hide motion; at its end the object is hidden (when active) and
  // `onComplete` runs. Opening again before the end drops the pending close.
  void OnClose(Action onComplete = {}) override;

  IAnimation* Animation() const { return _anim.Get(); }

 protected:
  // The creation-time set-up: resolves the animation. An override calls this one.
  void Awake() override;

  // The animation, once resolved; an override of OnOpen or OnClose that does not call the base plays it.
  IAnimation& Anim();

  engine::Ref<UIDefaultAnimation> _anim;

 private:
  void ResolveAnimation();
};

}  // namespace Korvex::Core::UI
