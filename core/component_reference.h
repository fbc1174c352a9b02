// A reference to a view template that instantiates it and yields one of its components.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/addressable_load.h"
#include "platform/base/math.h"
#include "platform/content/content.h"
#include "platform/json/json_codec.h"
#include "platform/scene/class_registry.h"
#include "platform/scene/object.h"
#include "platform/scene/template.h"
#include "platform/scene/transform.h"

namespace Korvex::Core {

// Templates are code, so loading gives the template itself, and the component check is made on the
// instance: instantiating yields the instance root's T, or fails with the error "Object <name> does
// not have component <T>" and destroys the instance. In tables it is the template's identifier.
template <typename T>
class ComponentReference {
 public:
  ComponentReference() = default;
  explicit ComponentReference(std::string id) : id_(std::move(id)) {}

  const std::string& Id() const { return id_; }
  bool IsSet() const { return !id_.empty(); }

  // The template, on a later frame; an unset reference gives an invalid handle.
  engine::Handle<engine::Template> LoadAssetAsync() const {
    return IsSet() ? engine::Content::Load<engine::Template>(id_) : engine::Handle<engine::Template>();
  }

  // The instance under `parent` (or at the root of the active scene), on a later frame. With
  // `instantiateInWorldSpace` the template's placement is kept in the world, else under the parent.
  engine::Handle<T> InstantiateAsync(engine::Object* parent = nullptr,
                                     bool instantiateInWorldSpace = false) const {
    if (!IsSet()) return {};
    if (!instantiateInWorldSpace) return Chain(engine::Content::Instantiate(id_, parent), {});
    engine::Ref<engine::Object> parentRef(parent);
    return Chain(engine::Content::Instantiate(id_), [parentRef](engine::Object& instance) {
      if (parentRef) instance.SetParent(parentRef.Get(), true);
    });
  }
  // The instance under `parent`, placed at the world position and rotation (degrees).
  engine::Handle<T> InstantiateAsync(engine::Vec3 position, float rotation,
                                     engine::Object* parent = nullptr) const {
    if (!IsSet()) return {};
    return Chain(engine::Content::Instantiate(id_, parent), [position, rotation](engine::Object& instance) {
      instance.GetTransform().SetPosition(position);
      instance.GetTransform().SetRotation(rotation);
    });
  }

  // Destroys the instance behind the handle, when it still lives, and releases the handle.
  static void ReleaseInstance(engine::Handle<T>& handle) {
    if (AddressableLoad::IsUsable(handle)) handle.Result()->Owner().Destroy();
    handle.Release();
  }

  // Whether an object may stand for the template: it carries a T.
  static bool ValidateAsset(const engine::Object* object) { return object && object->Get<T>(); }
  // A path alone never stands for a template: only a built object can show that it carries a T.
  static bool ValidateAsset(const std::string& path) {
    (void)path;
    return false;
  }

 private:
  static engine::Handle<T> Chain(engine::Handle<engine::Object> instance,
                                 std::function<void(engine::Object&)> place) {
    auto chained = std::make_shared<engine::detail::HandleState<T>>();
    instance.OnCompleted(
        [state = chained, place = std::move(place)](const engine::Handle<engine::Object>& done) {
          engine::Object* object = done.Succeeded() ? done.Result() : nullptr;
          if (state->released) {
            if (object) object->Destroy();  // released before it arrived: nobody wants the instance
            return;
          }
          if (!object) {
            state->status = engine::LoadStatus::Failed;
            state->error = "Async operation failed or result is null";
          } else if (T* component = object->Get<T>()) {
            if (place) place(*object);
            state->status = engine::LoadStatus::Succeeded;
            state->result = MakeLiveResult(component);
          } else {
            state->status = engine::LoadStatus::Failed;
            state->error =
                "Object " + object->Name() + " does not have component " + engine::SimpleTypeName(typeid(T));
            object->Destroy();
          }
          state->Complete();
        });
    return engine::Handle<T>(chained);
  }

  std::string id_;
};

}  // namespace Korvex::Core

template <typename T>
struct engine::JsonCodec<Korvex::Core::ComponentReference<T>> {
  static void Write(JsonWriter& writer, const Korvex::Core::ComponentReference<T>& reference) {
    writer.String(reference.Id());
  }
  static bool Read(const JsonValue& value, Korvex::Core::ComponentReference<T>& out,
                   JsonReadContext& context) {
    if (value.IsNull()) {
      out = {};
      return true;
    }
    if (!value.IsString()) return context.Fail("expected a template identifier");
    out = Korvex::Core::ComponentReference<T>(std::string(value.AsString()));
    return true;
  }
};
