#include "ui/toast_item.h"

#include <algorithm>

#include "core/kx_pool.h"
#include "core/mono_extension.h"
#include "platform/animation/tweens.h"

namespace Korvex::Core::UI {

void ToastItem::Awake() {
  if (!group) group = &Owner().GetOrAdd<engine::CanvasGroup>();
  if (!rectTrs) rectTrs = &Owner();
}

void ToastItem::OnEnable() { _Instances.emplace_back(this); }

void ToastItem::OnDisable() {
  auto it = std::find(_Instances.begin(), _Instances.end(), engine::Ref<ToastItem>(this));
  if (it != _Instances.end()) _Instances.erase(it);
}

ToastItem& ToastItem::SetTimeShow(float t) {
  _timeShow = t;
  return *this;
}

ToastItem& ToastItem::SetStartPosY(float pos) {
  _showPosY = pos;
  return *this;
}

ToastItem& ToastItem::SetText(std::string_view str) {
  if (engine::Text* text = toastTxt.Get()) text->SetValue(str);
  return *this;
}

void ToastItem::RemoveOtherToast() {
  // Giving an item back deactivates it, which takes it off the list.
  for (size_t i = _Instances.size(); i-- > 0;)
    if (i < _Instances.size())
      if (ToastItem* item = _Instances[i].Get()) KXPool::DeSpawn(&item->Owner(), 0);
}

void ToastItem::ShowToast() {
  if (engine::RectTransform* rect = rectTrs ? rectTrs->Rect() : nullptr) rect->SetAnchoredY(_showPosY - 100);
  if (group) group->SetAlpha(0);
  PlayAnim();
}

void ToastItem::PlayAnim() {
  MonoExtension::Show(Owner());
  _moveSeq.Kill();
  if (group) group->SetAlpha(0);
  _moveSeq = engine::Tweens::NewSequence();
  _moveSeq.SetLink(*this);
  engine::RectTransform* rect = rectTrs ? rectTrs->Rect() : nullptr;
  if (group) _moveSeq.Insert(0, engine::Tweens::Fade(*group, 1, 0.2f));
  if (rect) _moveSeq.Insert(0, engine::Tweens::MoveAnchoredY(*rect, _showPosY, 0.2f));
  if (rect) _moveSeq.Insert(0.2f + _timeShow, engine::Tweens::MoveAnchoredY(*rect, _showPosY + 50, 0.1f));
  if (group) _moveSeq.Insert(0.2f + _timeShow, engine::Tweens::Fade(*group, 0, 0.1f));
  _moveSeq.OnComplete([self = engine::Ref<ToastItem>(this)] {
    if (self) KXPool::DeSpawn(&self->Owner(), 0);
  });
}

}  // namespace Korvex::Core::UI
