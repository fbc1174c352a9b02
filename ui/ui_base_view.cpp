#include "ui/ui_base_view.h"

#include <vector>

#include "core/mono_extension.h"
#include "platform/scene/class_registry.h"
#include "platform/scene/object.h"
#include "platform/text/ascii_text.h"
#include "ui/ui_base_animation.h"
#include "ui/ui_classes.h"
#include "ui/ui_fade_animation.h"
#include "ui/ui_move_animation.h"
#include "ui/ui_scale_animation.h"
#include "ui/ui_show_move_item_animation.h"

namespace Korvex::Core::UI {

namespace {
// The kinds a view can name, registered beside the look-up so that every program with views keeps them.
const engine::ClassInfo& baseAnimationClass =
    AddClass<UIBaseAnimation>("UIBaseAnimation", "UIDefaultAnimation");
[[maybe_unused]] const engine::ClassInfo* const animationKinds[] = {
    &AddClass<UIDefaultAnimation>("UIDefaultAnimation", ""),
    &AddClass<UIFadeAnimation>("UIFadeAnimation", "UIBaseAnimation"),
    &AddClass<UIMoveAnimation>("UIMoveAnimation", "UIBaseAnimation"),
    &AddClass<UIScaleAnimation>("UIScaleAnimation", "UIBaseAnimation"),
    &AddClass<UIShowMoveItemAnimation>("UIShowMoveItemAnimation", "UIBaseAnimation"),
};

bool IsPlainDefault(engine::Component* c) {
  return dynamic_cast<UIDefaultAnimation*>(c) && !dynamic_cast<UIBaseAnimation*>(c);
}
bool IsBaseAnimation(engine::Component* c) { return dynamic_cast<UIBaseAnimation*>(c) != nullptr; }

// Destroys, from the last component to the first, those that match and are not `keep`.
template <typename Match>
void RemoveAnimations(engine::Object& object, Match match, engine::Component* keep = nullptr) {
  const auto& components = object.Components();
  for (size_t i = components.size(); i-- > 0;) {
    engine::Component* c = components[i].get();
    if (c != keep && !c->IsDestroying() && match(c)) c->Destroy();
  }
}

// The animation of the named kind on the object, added when absent; null when the name names no
// concrete kind deriving from UIBaseAnimation.
UIDefaultAnimation* FindOrAddCustom(engine::Object& object, const std::string& typeName) {
  if (engine::AsciiText::IsBlank(typeName)) return nullptr;
  const engine::ClassInfo* kind = engine::ClassRegistry::Find(typeName);
  // Strictly derived: the abstract base itself names no kind.
  if (!kind || kind == &baseAnimationClass || !kind->DerivesFrom(baseAnimationClass)) return nullptr;
  engine::Component* found = kind->findOn ? kind->findOn(object) : nullptr;
  if (!found && kind->add) found = &kind->add(object);
  return dynamic_cast<UIDefaultAnimation*>(found);
}
}  // namespace

void UIBaseView::Open() { OnOpen(); }

void UIBaseView::Close() { OnClose(); }

void UIBaseView::OnStop() { Anim().OnStop(); }

void UIBaseView::Awake() { ResolveAnimation(); }

IAnimation& UIBaseView::Anim() {
  if (!_anim) ResolveAnimation();
  return *_anim;
}

void UIBaseView::OnOpen() {
  IAnimation& anim = Anim();
  anim.OnStop();
  anim.OnStart();
}

void UIBaseView::OnClose(Action onComplete) {
  IAnimation& anim = Anim();
  anim.OnStop();
  anim.SetReverseCompleteCallback([self = engine::Ref<UIBaseView>(this), onComplete = std::move(onComplete)] {
        if (self && self->Owner().ActiveSelf()) MonoExtension::Hide(self->Owner());
        if (onComplete) onComplete();
      })
      .OnReverse();
}

void UIBaseView::ResolveAnimation() {
  engine::Object& object = Owner();
  if (animationMode == UIAnimationMode::Custom) {
    if (UIDefaultAnimation* chosen = FindOrAddCustom(object, animationTypeName)) {
      RemoveAnimations(object, IsPlainDefault, chosen);
      RemoveAnimations(object, IsBaseAnimation, chosen);
      _anim = chosen;
      return;
    }
    animationMode = UIAnimationMode::Default;
    animationTypeName.clear();
  }
  RemoveAnimations(object, IsBaseAnimation);
  UIDefaultAnimation* plain = nullptr;
  for (UIDefaultAnimation* candidate : object.GetAll<UIDefaultAnimation>())
    if (IsPlainDefault(candidate)) {
      plain = candidate;
      break;
    }
  _anim = plain ? plain : &object.Add<UIDefaultAnimation>();
}

}  // namespace Korvex::Core::UI
