// A scene object: a name, a transform, components and children. The scene owns objects and objects own
// their components; everything else holds a Ref. Destruction takes effect at the end of the frame.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/ref.h"
#include "platform/scene/transform.h"

namespace engine {

class Scene;
struct Template;

class Object final : public Live {
 public:
  // A new active object at the root of the active scene, or under `parent`. Canvas elements (with a rect
  // transform) are made with CreateUI, or automatically under a parent that is a canvas element.
  static Object& Create(std::string name, Object* parent = nullptr);
  static Object& CreateUI(std::string name, Object* parent = nullptr);
  ~Object() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  Transform& GetTransform() { return *transform_; }
  const Transform& GetTransform() const { return *transform_; }
  RectTransform* Rect() const { return transform_->AsRect(); }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Object* Parent() const { return parent_; }
  // Keeps the world position when asked and the child is not a canvas element.
  void SetParent(Object* parent, bool worldPositionStays = false);
  const std::vector<Object*>& Children() const { return children_; }
  size_t ChildCount() const { return children_.size(); }
  Object* Child(size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  bool IsDescendantOf(const Object& ancestor) const;
  // A descendant by a path of names joined by '/' ("panel/equipButton"), or null.
  Object* Find(std::string_view path) const;
  // Path of names from the root, joined by '/'.
  std::string Path() const;

  // Adds a component; on an active object outside template building it is set up (Awake, OnEnable) at once.
  template <typename T, typename... A>
  T& Add(A&&... args) {
    auto component = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }
  // The first component that is a T (a subclass or an interface counts), or null.
  template <typename T>
  T* Get() const {
    for (auto& c : components_)
      if (!c->destroying_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <typename T>
  T& GetOrAdd() {
    if (T* t = Get<T>()) return *t;
    return Add<T>();
  }
  template <typename T>
  std::vector<T*> GetAll() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (!c->destroying_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // This object first, then its descendants depth first; inactive objects only on request.
  template <typename T>
  T* GetInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    Walk(includeInactive, [&](const Object& o) {
      found = o.Get<T>();
      return found == nullptr;
    });
    return found;
  }
  template <typename T>
  std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    Walk(includeInactive, [&](const Object& o) {
      for (auto& c : o.components_)
        if (!c->destroying_)
          if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
      return true;
    });
    return out;
  }
  template <typename T>
  T* GetInParent() const {
    for (const Object* o = this; o; o = o->parent_)
      if (T* t = o->Get<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Destroys this object and its descendants at the end of the frame.
  void Destroy();
  bool IsDestroying() const { return destroying_; }

  // Moves a root object into the scene that survives scene loads.
  void DontDestroyOnLoad();
  Scene* GetScene() const;
  // The template this object was instantiated from, or null.
  const Template* SourceTemplate() const { return template_; }

  // Visits this object and its descendants depth first until `visit` returns false.
  template <typename F>
  bool Walk(bool includeInactive, F&& visit) const {
    if (!includeInactive && !activeInHierarchy_) return true;
    if (!visit(*this)) return false;
    for (Object* child : children_)
      if (!child->Walk(includeInactive, visit)) return false;
    return true;
  }

 private:
  friend class World;
  friend class Component;
  friend class Scene;
  friend Object& Instantiate(const Template&, Object*);
  Object(std::string name, bool ui);
  static Object& Make(std::string name, Object* parent, bool ui, bool building);

  void Attach(std::unique_ptr<Component> component);
  void UpdateActiveInHierarchy(bool parentActive);
  void RemoveChild(Object* child);

  std::string name_;
  std::unique_ptr<Transform> transform_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<Object*> children_;  // owned: deleted with this object
  Object* parent_ = nullptr;
  Scene* scene_ = nullptr;  // the scene of a root object; children use their root's
  const Template* template_ = nullptr;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
  bool building_ = false;  // inside template building: set-up waits until the tree is complete
};

template <typename T>
T* Component::Get() const {
  return owner_->Get<T>();
}
template <typename T>
T& Component::GetOrAdd() {
  return owner_->GetOrAdd<T>();
}

}  // namespace engine
