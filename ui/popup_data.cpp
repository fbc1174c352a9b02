#include "ui/popup_data.h"

#include "core/config_assets.h"
#include "core/kx_logger.h"

namespace Korvex::Core::UI {

KX_CONFIG_ASSET(PopupData);

engine::Handle<engine::Template> PopupData::GetPopupAsync(const engine::ClassInfo* type) {
  if (!type) {
    KXLogger::Error("PopupData", "GetPopupAsync called with null type");
    return {};
  }
  if (auto cached = _cacheOperators.find(type->name); cached != _cacheOperators.end()) return cached->second;
  for (const PopupInfo& row : popups) {
    if (row.typeName != type->name) continue;
    if (!row.popupRef.IsSet()) break;
    engine::Handle<engine::Template> handle = row.popupRef.LoadAssetAsync();
    _cacheOperators[type->name] = handle;
    return handle;
  }
  KXLogger::Error("PopupData", "Cannot find PopupInfo for type " + type->name);
  return {};
}

}  // namespace Korvex::Core::UI
