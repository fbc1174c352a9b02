// The gem counter. It redraws on every balance change; when the wallet has armed it, a gain becomes a spray
// of coins that fly into the counter and count it up coin by coin, and a loss shows a red minus text that
// rises and fades.
#pragma once

#include "game/data/wallet/player_currency_type.h"
#include "platform/base/math.h"
#include "platform/canvas/text/text.h"
#include "platform/scene/component.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/template.h"

namespace Games {

class PlayerCurrencyView : public engine::Component {
 public:
  PlayerCurrencyType type = PlayerCurrencyType::Gem;
  engine::Ref<engine::Text> playerCurrencyTxt;
  // One flying coin, and the CurrencyMoveSpawner that sprays them.
  const engine::Template* coinPrefab = nullptr;
  const engine::Template* spawnerPrefab = nullptr;
  // Where the coins land.
  engine::Ref<engine::Object> targetFly;
  // The text template of the minus text.
  const engine::Template* textFlyPrefab = nullptr;
  // `targetFly` lives in the game world rather than in the canvas.
  bool targetIsWorld = false;
  // Gems per flying coin, and the most coins one gain sprays.
  int valuePerItem = 5;
  int maxSpawnItem = 15;

  PlayerCurrencyType Type() const { return type; }

  // Arms the gain effect from `position` (a game-world position when `isWorldSpace`); the wallet calls it
  // just before it raises the balance.
  void PrepareAddEffect(engine::Vec3 position, bool isWorldSpace);
  // Arms the minus effect; the wallet calls it just before it lowers the balance.
  void PrepareSubtractEffect();
  // The handler of the balance's OnValueChange. An armed effect that does not match the direction of the
  // change stays armed for a later change.
  void OnCurrencyValueChange(float newValue);

  float CurrentValue() const { return _currentValue; }
  int ActiveEffectCount() const { return _activeEffectCount; }
  bool PendingAddEffect() const { return _pendingAddEffect; }
  bool PendingSubtractEffect() const { return _pendingSubtractEffect; }
  // The coins of a gain of `delta` gems: ceil(delta / valuePerItem), at most maxSpawnItem.
  int CoinCount(float delta) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SpawnAddCurrencyEffect(int amount, float beginValue, float delta, float finalValue);
  engine::Vec3 ResolveSpawnWorldPosition(const engine::RectTransform& holder) const;
  // One coin arrived with the value the counter has reached.
  void OnItemMoveCompleteUpdate(float targetValue);
  // Every coin of one spray arrived.
  void OnAddEffectComplete();
  void FinishAddEffect(float finalValue);
  void TextScaleEffect();
  void ShowCurrencyDecrease(float amount);
  void RefreshCurrencyText(float value);
  float StoredBalance() const;

  float _currentValue = 0;
  engine::Vec3 _spawnPosition{0, 0, 0};
  bool _spawnFromWorld = false;
  bool _pendingAddEffect = false;
  bool _pendingSubtractEffect = false;
  int _activeEffectCount = 0;
};

}  // namespace Games
