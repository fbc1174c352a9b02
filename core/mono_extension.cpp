/*
 * Shows and hides objects, edits transforms and turns them toward a target frame by frame. For the
 * turn, RotateTarget has Heading make an angle of the offset to the target, and TurnStep covers
 * part of the way there.
 */
#include "core/mono_extension.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/render/renderer.h"
#include "platform/scene/time.h"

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
  // Attached first, because the local values below are relative to the new parent and overwrite
  // whatever pose the attachment kept.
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

void MonoExtension::SetLayerRecursive(engine::Object& object, int layer) {
  for (engine::Renderer* renderer : object.GetAll<engine::Renderer>()) renderer->SetLayer(layer);
  for (engine::Object* child : object.Children()) SetLayerRecursive(*child, layer);
}

void MonoExtension::RotateTarget(engine::Transform& transform, const engine::Transform* target, float speed) {
  if (!target) return;
  const engine::Vec3 d = target->Position() - transform.Position();
  // Compares a squared length, so targets nearer than 0.00001 units are skipped.
  if (glm::dot(d, d) < 1e-10f) return;
  transform.SetRotation(TurnStep(transform.Rotation(), Heading(engine::Vec2(d)), speed));
}

float MonoExtension::Heading(engine::Vec2 direction) {
  if (direction == engine::Vec2(0, 0)) return 0;
  // (0, 1) gives 0, (-1, 0) gives 90 and (1, 0) gives -90.
  return std::atan2(-direction.x, direction.y) * 180.0f / std::numbers::pi_v<float>;
}

float MonoExtension::TurnStep(float current, float heading, float speed) {
  // The remainder lies between -360 and 360, so one full-turn correction is enough: from 350 to
  // 10, -340 becomes 20.
  float delta = std::fmod(heading - current, 360.0f);
  if (delta > 180) delta -= 360;
  if (delta < -180) delta += 360;
  // The clamp keeps a long frame from overshooting the heading; the sum isn't wrapped, so 350 can
  // end at 370.
  return current + delta * std::clamp(engine::Time::DeltaTime() * speed, 0.0f, 1.0f);
}

}  // namespace Korvex::Core
