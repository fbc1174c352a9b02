// The popup catalogue, loaded from the resources at "Data/PopupData": a row per popup class names the
// view template of the class by its simple name. Each template is loaded once; a failed load is not
// retried, and requests made while a template loads share its handle. Errors are logged under
// "PopupData".
#pragma once

#include <map>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/component_reference.h"
#include "platform/content/handle.h"
#include "platform/scene/class_registry.h"
#include "ui/ui_popup.h"

namespace Korvex::Core::UI {

using UIPopupReference = ComponentReference<UIPopup<>>;

struct PopupInfo {
  std::string name;
  // The popup's simple class name, without namespace.
  std::string typeName;
  UIPopupReference popupRef;
};
BOOST_DESCRIBE_STRUCT(PopupInfo, (), (name, typeName, popupRef))

class PopupData {
 public:
  std::vector<PopupInfo> popups;

  // The load of the template of the first row for the class; an invalid handle when there is none.
  engine::Handle<engine::Template> GetPopupAsync(const engine::ClassInfo* type);
  template <typename T>
  engine::Handle<engine::Template> GetPopupAsync() {
    return GetPopupAsync(&UIPopup<T>::Class());
  }

 private:
  std::map<std::string, engine::Handle<engine::Template>, std::less<>> _cacheOperators;

  BOOST_DESCRIBE_CLASS(PopupData, (), (popups), (), ())
};

}  // namespace Korvex::Core::UI
