#include "ui/screen_data.h"

#include "core/config_assets.h"
#include "core/kx_logger.h"

namespace Korvex::Core::UI {

KX_CONFIG_ASSET(ScreenData);

engine::Handle<engine::Template> ScreenData::GetScreenAsync(const engine::ClassInfo* type) {
  if (!type) {
    KXLogger::Error("ScreenData", "GetScreenAsync called with null type");
    return {};
  }
  if (auto cached = _cacheOperators.find(type->name); cached != _cacheOperators.end()) return cached->second;
  if (_isLookupDirty) {
    _screenLookupByTypeName.clear();
    for (size_t i = 0; i < screens.size(); ++i)
      if (!screens[i].typeName.empty()) _screenLookupByTypeName[screens[i].typeName] = i;
    _isLookupDirty = false;
  }
  auto row = _screenLookupByTypeName.find(type->name);
  if (row != _screenLookupByTypeName.end() && row->second < screens.size() &&
      screens[row->second].screenRef.IsSet()) {
    engine::Handle<engine::Template> handle = screens[row->second].screenRef.LoadAssetAsync();
    _cacheOperators[type->name] = handle;
    return handle;
  }
  KXLogger::Error("ScreenData", "Cannot find ScreenInfo for type " + type->name);
  return {};
}

}  // namespace Korvex::Core::UI
