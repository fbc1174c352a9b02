// A place on screen that reward icons of its type fly to while it is enabled; the point enabled last of a
// type receives the icons.
#pragma once

#include <map>
#include <vector>

#include "game/screens/fly_to/spawn_item_type.h"
#include "platform/scene/component.h"
#include "platform/scene/rect_transform.h"

namespace Games {

class DestinationPoint : public engine::Component {
 public:
  DestinationType pointType = DestinationType::None;

  // The points of each type in registration order. A list stays when it becomes empty through a
  // disable.
  static std::map<DestinationType, std::vector<engine::Ref<DestinationPoint>>>& DestinationPoints();

  // The first or last registered point of the type, or null.
  static engine::Transform* GetFirstDestination(DestinationType type);
  static engine::Transform* GetLastDestination(DestinationType type);
  static bool HasDestination(DestinationType type);
  // The rectangle of the index-th point of the type; null for an index outside the list or a point that
  // is not a canvas rectangle.
  static engine::RectTransform* RectDestination(DestinationType type, int index);

  // Moves the point to another type.
  void SetPointType(DestinationType type);
  DestinationPoint& SetDestinationPoint(DestinationType type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Append();
};

}  // namespace Games
