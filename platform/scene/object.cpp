/*
 * Builds and edits the tree of scene objects: creation, parenting, sibling order, activation and
 * look-up by path. An object is listed either in its parent's children or in the roots of a scene,
 * and only a root has scene_ set, so code that moves an object must update list and pointer
 * together. Changes of activity go through World, except while building_ is set, when only the
 * flags are updated.
 */
#include "platform/scene/object.h"

#include <algorithm>

#include "platform/scene/world.h"

namespace engine {

Object::Object(std::string name, bool ui) : name_(std::move(name)) {
  if (ui)
    transform_ = std::make_unique<RectTransform>(*this);
  else
    transform_ = std::make_unique<Transform>(*this);
}

Object::~Object() {
  // Children first, then components: a component's destructor may still look at its object.
  for (Object* child : children_) delete child;
  children_.clear();
  // World is told of each component while all of them still exist; after the clear below these
  // references would dangle.
  for (auto& c : components_) World::Forget(*c);
  components_.clear();
}

Object& Object::Make(std::string name, Object* parent, bool ui, bool building) {
  auto* o = new Object(std::move(name), ui);
  o->building_ = building;
  if (parent) {
    // A new object starts out active, so under an inactive parent SetParent also switches it off.
    o->SetParent(parent, false);
  } else {
    o->scene_ = &World::ActiveScene();
    o->scene_->roots_.push_back(o);
    if (building) World::AddLooseRoot(*o);
  }
  return *o;
}

Object& Object::Create(std::string name, Object* parent) {
  bool ui = parent && parent->Rect();
  return Make(std::move(name), parent, ui, parent ? parent->building_ : World::IsBuilding());
}

Object& Object::CreateUI(std::string name, Object* parent) {
  return Make(std::move(name), parent, true, parent ? parent->building_ : World::IsBuilding());
}

void Object::Attach(std::unique_ptr<Component> component) {
  component->owner_ = this;
  Component& c = *component;
  components_.push_back(std::move(component));
  // The component is already listed and has its owner, so hooks run from here can reach the object
  // and find the component through Get.
  if (!building_ && activeInHierarchy_) World::Awaken(c);
}

void Object::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
  bool was = activeInHierarchy_;
  bool now = parentActive && activeSelf_;
  // Under an inactive parent only activeSelf_ changes; the effective state stays the same.
  if (was == now) return;
  if (building_) {
    UpdateActiveInHierarchy(parentActive);
    return;
  }
  if (now)
    World::ActivateTree(*this);
  else
    World::DeactivateTree(*this);
}

void Object::UpdateActiveInHierarchy(bool parentActive) {
  activeInHierarchy_ = parentActive && activeSelf_;
  for (Object* child : children_) child->UpdateActiveInHierarchy(activeInHierarchy_);
}

void Object::RemoveChild(Object* child) { std::erase(children_, child); }

void Object::SetParent(Object* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // Hanging an object under itself or a descendant would form a loop, and walks up parent_ would
  // never end.
  if (parent && (parent == this || parent->IsDescendantOf(*this))) return;
  // World placement is read before the links change, since afterwards it would be worked out
  // through the new parent.
  Vec3 worldPos = transform_->Position();
  float worldRot = transform_->Rotation();
  bool keepWorld = worldPositionStays && !Rect();

  if (parent_) {
    parent_->RemoveChild(this);
  } else if (scene_) {
    std::erase(scene_->roots_, this);
  }
  parent_ = parent;
  if (parent) {
    parent->children_.push_back(this);
    scene_ = nullptr;
  } else {
    scene_ = &World::ActiveScene();
    scene_->roots_.push_back(this);
  }
  transform_->dirty_ = false;
  transform_->MarkDirty();
  transform_->OnParentChanged();
  if (keepWorld) {
    transform_->SetPosition(worldPos);
    transform_->SetRotation(worldRot);
  }

  bool parentActive = parent ? parent->activeInHierarchy_ : true;
  // Activity is compared only after relinking, so that the tree already has its new shape when it
  // is switched.
  bool now = parentActive && activeSelf_;
  if (now != activeInHierarchy_) {
    if (building_)
      UpdateActiveInHierarchy(parentActive);
    else if (now)
      World::ActivateTree(*this);
    else
      World::DeactivateTree(*this);
  }
}

int Object::SiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : (GetScene() ? GetScene()->roots_ : children_);
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Object::SetSiblingIndex(int index) {
  std::vector<Object*>* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
  if (!list) return;
  auto it = std::find(list->begin(), list->end(), this);
  if (it == list->end()) return;
  list->erase(it);
  // The limit is taken after the removal: moving A to 2 in [A, B, C] leaves [B, C], where 2 is the
  // end, and gives [B, C, A].
  index = std::clamp(index, 0, static_cast<int>(list->size()));
  list->insert(list->begin() + index, this);
}

void Object::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Object::SetAsFirstSibling() { SetSiblingIndex(0); }

bool Object::IsDescendantOf(const Object& ancestor) const {
  for (const Object* o = parent_; o; o = o->parent_)
    if (o == &ancestor) return true;
  return false;
}

// Descends one name at a time and takes the first match that is not being destroyed, without going
// back to try a namesake. An empty path returns this object, and "panel/" gives the same result as
// "panel".
Object* Object::Find(std::string_view path) const {
  const Object* at = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Object* next = nullptr;
    for (Object* child : at->children_)
      if (child->name_ == part && !child->destroying_) {
        next = child;
        break;
      }
    if (!next) return nullptr;
    at = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<Object*>(at);
}

std::string Object::Path() const {
  std::string path = name_;
  for (const Object* o = parent_; o; o = o->parent_) path = o->name_ + "/" + path;
  return path;
}

void Object::Destroy() {
  if (destroying_) return;
  World::QueueDestroy(*this);
}

void Object::DontDestroyOnLoad() {
  if (parent_ || !scene_) return;
  std::erase(scene_->roots_, this);
  scene_ = &World::PersistentScene();
  scene_->roots_.push_back(this);
}

Scene* Object::GetScene() const {
  const Object* o = this;
  while (o->parent_) o = o->parent_;
  return o->scene_;
}

}  // namespace engine
