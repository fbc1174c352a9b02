// The screen catalogue, loaded from the resources at "Data/ScreenData": a row per screen class names the
// view template of the class by its simple name; when two rows name one class the last wins, and rows
// without a name are ignored. Each template is loaded once. Errors are logged under "ScreenData".
#pragma once

#include <map>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/component_reference.h"
#include "platform/content/handle.h"
#include "platform/scene/class_registry.h"
#include "ui/ui_screen.h"

namespace Korvex::Core::UI {

using UIScreenReference = ComponentReference<UIScreen<>>;

struct ScreenInfo {
  std::string name;
  // The screen's simple class name, without namespace.
  std::string typeName;
  UIScreenReference screenRef;
};
BOOST_DESCRIBE_STRUCT(ScreenInfo, (), (name, typeName, screenRef))

class ScreenData {
 public:
  std::vector<ScreenInfo> screens;

  engine::Handle<engine::Template> GetScreenAsync(const engine::ClassInfo* type);
  template <typename T>
  engine::Handle<engine::Template> GetScreenAsync() {
    return GetScreenAsync(&UIScreen<T>::Class());
  }

 private:
  std::map<std::string, engine::Handle<engine::Template>, std::less<>> _cacheOperators;
  // Row indices by type name.
  std::map<std::string, size_t, std::less<>> _screenLookupByTypeName;
  bool _isLookupDirty = true;

  BOOST_DESCRIBE_CLASS(ScreenData, (), (screens), (), ())
};

}  // namespace Korvex::Core::UI
