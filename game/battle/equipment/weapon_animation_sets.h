// The animation sets that weapons name by id: the attack clips a unit plays while it holds that weapon.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class AnimatorOverride;
}

namespace Games {

class WeaponAnimationSets {
 public:
  static void Register(std::string id, std::shared_ptr<const engine::AnimatorOverride> set);
  // Null for an empty or unknown id.
  static std::shared_ptr<const engine::AnimatorOverride> Find(std::string_view id);
};

}  // namespace Games
