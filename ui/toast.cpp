#include "ui/toast.h"

#include "core/kx_pool.h"
#include "ui/toast_item.h"

namespace Korvex::Core::UI {

void Toast::Show(std::string_view str, float timeShow, float showPosY) {
  Toast* toast = Instance();
  if (!toast) return;
  ToastItem::RemoveOtherToast();
  engine::Object* clone = KXPool::Spawn(toast->prefabItem, toast->contentHolder.Get(), false);
  ToastItem* item = clone ? clone->Get<ToastItem>() : nullptr;
  if (!item) return;
  clone->GetTransform().SetLocalPosition(engine::Vec2(0, 0));
  item->SetStartPosY(showPosY).SetTimeShow(timeShow).SetText(str).ShowToast();
}

void Toast::Close() {
  if (MonoSingletonSession::IsQuitting()) return;
  ToastItem::RemoveOtherToast();
}

}  // namespace Korvex::Core::UI
