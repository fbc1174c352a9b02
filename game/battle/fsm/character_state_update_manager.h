// Drives every registered unit: the state machines' ticks in the update and the current states' movement
// in the late update, for units that are present, flagged to fight and alive. The battle controller enables
// it from the start of a fight to its end; while it is disabled no unit ticks or moves.
#pragma once

#include <memory>
#include <vector>

#include "game/battle/units/unit_ref.h"
#include "platform/scene/component.h"

namespace Games {

class BaseCharacter;
class CharacterDecisionJobManager;

class CharacterStateUpdateManager : public engine::Component {
 public:
  CharacterStateUpdateManager();
  ~CharacterStateUpdateManager() override;

  void RegisterCharacter(BaseCharacter* unit);
  void UnRegisterCharacter(BaseCharacter* unit);
  // The listed units that are still in the life they registered with.
  std::vector<BaseCharacter*> ActiveCharacters() const;
  CharacterDecisionJobManager& JobManager() { return *_jobManager; }

 protected:
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  static bool IsDriven(const BaseCharacter* unit);
  void Prune();

  std::vector<UnitRef> _activeCharacters;
  std::unique_ptr<CharacterDecisionJobManager> _jobManager;
};

}  // namespace Games
