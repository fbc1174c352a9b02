#include "core/mono_extension.h"

namespace Korvex::Core {

void MonoExtension::Show(engine::Object* object) {
  if (object) object->SetActive(true);
}

void MonoExtension::Show(engine::Component* component) {
  if (component) component->Owner().SetActive(true);
}

void MonoExtension::Hide(engine::Object* object) {
  if (object) object->SetActive(false);
}

void MonoExtension::Hide(engine::Component* component) {
  if (component) component->Owner().SetActive(false);
}

void MonoExtension::Reset(engine::Transform& transform, engine::Object* parent) {
  transform.Owner().SetParent(parent, true);
  transform.SetLocalPosition(engine::Vec3(0, 0, 0));
  transform.SetLocalRotation(0);
  transform.SetLocalScale(1);
}

void MonoExtension::SetPosX(engine::Transform& transform, float x) {
  engine::Vec3 p = transform.Position();
  transform.SetPosition(engine::Vec3(x, p.y, p.z));
}

void MonoExtension::SetPosY(engine::Transform& transform, float y) {
  engine::Vec3 p = transform.Position();
  transform.SetPosition(engine::Vec3(p.x, y, p.z));
}

}  // namespace Korvex::Core
