// The instances of one kind of view, popups or screens: at most one per class, made from the view
// template its catalogue names for the class, hidden under the kind's holder, and forgotten once
// destroyed. Misconfiguration is logged under "UIPopup" or "UIScreen" and abandons the request without
// calling back. `Catalogue` is loaded from the resources at "Data/PopupData" or "Data/ScreenData".
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/addressable_load.h"
#include "core/kx_logger.h"
#include "core/mono_extension.h"
#include "platform/content/content.h"
#include "platform/content/handle.h"
#include "platform/scene/class_registry.h"
#include "platform/scene/object.h"
#include "platform/scene/template.h"

namespace Korvex::Core::UI {

template <typename View, typename Catalogue>
class ViewRegistry {
 public:
  using TemplateLoad = engine::Handle<engine::Template> (Catalogue::*)(const engine::ClassInfo*);

  // `kind` is "Popup" or "Screen"; `load` is the catalogue's look-up of a class's template.
  ViewRegistry(std::string kind, TemplateLoad load)
      : kind_(std::move(kind)), tag_("UI" + kind_), load_(load) {}

  std::unordered_map<const engine::ClassInfo*, engine::Ref<View>> views;

  View* Live(const engine::ClassInfo& type) const {
    auto found = views.find(&type);
    return found == views.end() ? nullptr : found->second.Get();
  }

  // The catalogue, loaded on first need; null, with the error, when the resources hold none.
  Catalogue* LoadCatalogue() {
    if (!catalogue_) catalogue_ = engine::Resources::Load<Catalogue>("Data/" + kind_ + "Data");
    if (!catalogue_)
      KXLogger::Error(tag_, kind_ + "Data asset not found at Resources/Data/" + kind_ + "Data");
    return catalogue_.get();
  }
  void ForgetCatalogue() { catalogue_.reset(); }

  // The live instance of `type` (a class deriving from `base`), made under `holder()` when needed: at
  // once when it exists or its template has loaded, otherwise once the template loads.
  void Resolve(const engine::ClassInfo* type, const engine::ClassInfo& base,
               std::function<engine::Object*()> holder, std::function<void(View&)> onResolved) {
    if (!type) {
      KXLogger::Error(tag_, "Resolve" + kind_ + "Async called with null type");
      return;
    }
    if (!type->DerivesFrom(base)) {
      KXLogger::Error(tag_, "Type " + type->name + " is not a " + tag_);
      return;
    }
    if (View* live = Live(*type)) {
      onResolved(*live);
      return;
    }
    Catalogue* catalogue = LoadCatalogue();
    if (!catalogue) return;
    AddressableLoad::WhenReady<engine::Template>(
        (catalogue->*load_)(type),
        [this, type, holder = std::move(holder),
         onResolved = std::move(onResolved)](engine::Template& prefab) {
          if (View* view = GetOrCreate(*type, &prefab, holder)) onResolved(*view);
        },
        tag_, type->name);
  }

  // Drops the classes whose instance was destroyed.
  void Purge() {
    for (auto it = views.begin(); it != views.end();) {
      if (it->second)
        ++it;
      else
        it = views.erase(it);
    }
  }

  const std::string& Tag() const { return tag_; }

 private:
  View* GetOrCreate(const engine::ClassInfo& type, const engine::Template* prefab,
                    const std::function<engine::Object*()>& holder) {
    if (auto found = views.find(&type); found != views.end()) {
      if (View* live = found->second.Get()) return live;
      views.erase(found);
    }
    if (!prefab) {
      KXLogger::Error(tag_, kind_ + " prefab is null for type " + type.name);
      return nullptr;
    }
    engine::Object& instance = engine::Instantiate(*prefab, holder ? holder() : nullptr);
    auto* view = dynamic_cast<View*>(type.findOn ? type.findOn(instance) : nullptr);
    if (!view) {
      // The row names a template of another class: nothing may be registered under this one.
      KXLogger::Error(tag_, kind_ + " prefab is null for type " + type.name + " (" + prefab->id + " has no " +
                                type.name + ")");
      instance.Destroy();
      return nullptr;
    }
    if (instance.ActiveSelf()) MonoExtension::Hide(instance);
    views[&type] = view;
    return view;
  }

  std::string kind_;
  std::string tag_;
  TemplateLoad load_;
  std::shared_ptr<Catalogue> catalogue_;
};

}  // namespace Korvex::Core::UI
