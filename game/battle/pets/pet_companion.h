// One equipped pet fighting beside the hero: a pooled object made from its kind's companion template. It
// follows the hero at an offset of its own, turns the pet's saved level into skill numbers for its skill
// behaviour (so an upgrade shows at the pet's next spawn), and registers its battle skill with the battle
// skill controller for as long as it fights. Holds the hero for one life only.
#pragma once

#include <memory>

#include "core/i_poolable.h"
#include "game/battle/units/unit_ref.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace engine {
class FollowerAgent;
}

namespace Games {

class BaseCharacter;
class FollowerDestinationTarget;
class IBattleSkill;
class PetBattleSkill;
class PetBehaviour;
class SOBasePetData;
struct PetInfoDataSave;

class PetCompanion : public engine::Component, public Korvex::Core::IPoolable {
 public:
  // Moves the pet; may be absent, then the pet only stands where it is warped.
  engine::Ref<engine::FollowerAgent> followerEntity;
  engine::Ref<FollowerDestinationTarget> destinationTarget;

  PetCompanion();
  ~PetCompanion() override;

  int PetId() const;
  int EquippedSlot() const { return _orbitIndex; }
  int TotalPets() const { return _totalPets; }
  BaseCharacter* OwnerUnit() const { return _owner.Get(); }
  const SOBasePetData* Config() const { return _config; }
  PetBehaviour* Behaviour() const { return _behaviour.Get(); }
  IBattleSkill* BattleSkill() const;
  engine::Transform& MyTransform() const { return GetTransform(); }
  engine::Vec2 Offset() const { return _offset; }
  bool IsFighting() const { return _isFighting; }

  void Initialize(BaseCharacter* owner, const SOBasePetData* config, const PetInfoDataSave& saveData,
                  int orbitIndex, int totalPets);
  // One step of following the hero.
  void Tick();
  void WarpTo(engine::Vec3 position);
  // Takes the pet out of the fight and back to its pool.
  void Cleanup();

  void OnSpawn() override {}
  // A pet handed back by anyone (a holder being emptied too) leaves the fight the same way.
  void OnDespawn() override;

 protected:
  void OnDestroy() override { Release(); }

 private:
  bool IsAgentUsable() const;
  FollowerDestinationTarget* Destination();
  // Everything of Cleanup but the return to the pool.
  void Release();

  UnitRef _owner;
  const SOBasePetData* _config = nullptr;
  engine::Ref<PetBehaviour> _behaviour;
  std::unique_ptr<PetBattleSkill> _battleSkill;
  // Kept past its release when no pet battle flow takes it, until the next release.
  std::unique_ptr<PetBattleSkill> _retiredSkill;
  int _orbitIndex = -1;
  int _totalPets = 0;
  engine::Vec2 _offset{0, 0};
  bool _hasPendingWarp = false;
  engine::Vec3 _pendingWarpPosition{0, 0, 0};
  bool _isFighting = false;
};

}  // namespace Games
