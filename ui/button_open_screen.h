// A button that opens the screen class named by `screenTypeName`. Names are looked up in the class
// registry once each, found or not, in a cache of the button class. ScreenClassCache is that cache.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/canvas/button.h"
#include "platform/scene/class_registry.h"

namespace Korvex::Core::UI {

class ScreenClassCache {
 public:
  // The concrete screen class of that simple name, or null (also for a blank name).
  const engine::ClassInfo* Resolve(std::string_view name);

 private:
  std::map<std::string, const engine::ClassInfo*, std::less<>> classes_;
};

class ButtonOpenScreen : public engine::Component {
 public:
  // The object's own button (else the first below it) when left unset.
  engine::Ref<engine::Button> btn;
  bool rememberInHistory = true;
  std::string screenTypeName;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Open();

  static inline ScreenClassCache ScreenTypeCache;
};

}  // namespace Korvex::Core::UI
