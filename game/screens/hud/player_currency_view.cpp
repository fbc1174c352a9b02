/*
 * Keeps the counter's text in step with one wallet balance while enabled. OnCurrencyValueChange
 * compares each new balance with _currentValue and picks a coin spray, a minus text or a plain
 * redraw. The first two need their pending flag and use it up, so a Prepare call has to come
 * before the balance change it belongs to. During a spray the spawner's callbacks drive the text,
 * while _currentValue already holds the new balance; _activeEffectCount tells when the last spray
 * has ended.
 */
#include "game/screens/hud/player_currency_view.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "core/audio_manager.h"
#include "core/kx_pool.h"
#include "game/data/game/audio_id.h"
#include "game/data/utils/string_utils.h"
#include "game/data/wallet/wallet_balance.h"
#include "game/screens/finders/camera_ctrl.h"
#include "game/screens/finders/object_finder.h"
#include "game/screens/fly_to/currency_move_spawner.h"
#include "platform/animation/tweens.h"

namespace Games {

using engine::Tweens;
using engine::Vec3;
using Korvex::Core::KXPool;
using Scripts::Utils::Extension::StringUtils;

namespace {
// The minus text appears just under the counter, clear of its number, and rises towards it as it fades.
constexpr float kMinusTextDrop = 84;
// Less than the drop, so the text stops 84 - 60 = 24 units below the counter's position.
constexpr float kMinusTextRise = 60;
constexpr float kMinusTextSeconds = 3;
}  // namespace

float PlayerCurrencyView::StoredBalance() const { return WalletBalance(type).Value(); }

void PlayerCurrencyView::OnEnable() {
  // Changes made while the view was disabled never reached the handler, so the baseline for the
  // next delta is read afresh.
  _currentValue = StoredBalance();
  RefreshCurrencyText(_currentValue);
  WalletBalance(type).OnValueChange.Add(this, &PlayerCurrencyView::OnCurrencyValueChange);
}

void PlayerCurrencyView::OnDisable() {
  WalletBalance(type).OnValueChange.Remove(this, &PlayerCurrencyView::OnCurrencyValueChange);
  if (playerCurrencyTxt) Tweens::Kill(playerCurrencyTxt->GetTransform());
}

void PlayerCurrencyView::PrepareAddEffect(Vec3 position, bool isWorldSpace) {
  _spawnPosition = position;
  _spawnFromWorld = isWorldSpace;
  _pendingAddEffect = true;
}

void PlayerCurrencyView::PrepareSubtractEffect() { _pendingSubtractEffect = true; }

// With valuePerItem 5 and maxSpawnItem 15, a gain of 12 gives ceil(2.4) = 3 coins, and a gain of
// 100 gives 20, cut to 15. Both settings count as at least 1, which rules out a division by zero.
int PlayerCurrencyView::CoinCount(float delta) const {
  const float perItem = static_cast<float>(std::max(valuePerItem, 1));
  const float coins = std::ceil(delta / perItem);
  return static_cast<int>(std::min(coins, static_cast<float>(std::max(maxSpawnItem, 1))));
}

void PlayerCurrencyView::OnCurrencyValueChange(float newValue) {
  const float delta = newValue - _currentValue;
  if (delta > 0 && _pendingAddEffect) {
    _pendingAddEffect = false;
    // Counted before the spawn, because FinishAddEffect takes the count back when the spray cannot
    // start.
    ++_activeEffectCount;
    const float begin = _currentValue;
    // Moves on before any coin lands, so a change during the spray gets its delta from the real
    // balance, not from the number on screen.
    _currentValue = newValue;
    SpawnAddCurrencyEffect(CoinCount(delta), begin, delta, newValue);
    return;
  }
  if (delta < 0 && _pendingSubtractEffect) {
    _pendingSubtractEffect = false;
    _currentValue = newValue;
    ShowCurrencyDecrease(-delta);
    return;
  }
  _currentValue = newValue;
  RefreshCurrencyText(newValue);
}

void PlayerCurrencyView::SpawnAddCurrencyEffect(int amount, float beginValue, float delta, float finalValue) {
  if (!spawnerPrefab || !coinPrefab || !targetFly) return FinishAddEffect(finalValue);
  engine::RectTransform* holder = ObjectFinder::GetRect(ObjectID::CurrencyHolder);
  if (!holder) holder = Rect();
  if (!holder) return FinishAddEffect(finalValue);
  const Vec3 start = ResolveSpawnWorldPosition(*holder);
  auto* spawner = KXPool::Spawn<CurrencyMoveSpawner>(spawnerPrefab, &holder->Owner(), false);
  if (!spawner) return FinishAddEffect(finalValue);
  spawner->GetTransform().SetPosition(start);
  spawner->Init(start, amount, beginValue, delta, finalValue, holder,
                [self = engine::Ref<PlayerCurrencyView>(this)] {
                  if (self) self->OnAddEffectComplete();
                });
  spawner->SpawnCurrencyEffect(
      coinPrefab, targetFly->GetTransform(),
      [self = engine::Ref<PlayerCurrencyView>(this)](float value) {
        if (self) self->OnItemMoveCompleteUpdate(value);
      },
      targetIsWorld);
}

Vec3 PlayerCurrencyView::ResolveSpawnWorldPosition(const engine::RectTransform& holder) const {
  // A game-world point is mapped into the holder's rect and from there to a canvas position at z
  // 0; if the mapping fails, the coins start at the holder.
  if (_spawnFromWorld) {
    Vec3 local;
    if (!CameraCtrl::TryWorldToRectLocalPosition(_spawnPosition, &holder, local)) return holder.Position();
    const engine::Vec2 world = holder.TransformPoint({local.x, local.y});
    return {world.x, world.y, 0};
  }
  // A position within 1e-5 of the origin counts as not given.
  if (glm::dot(_spawnPosition, _spawnPosition) < 1e-10f) return holder.Position();
  return _spawnPosition;
}

void PlayerCurrencyView::OnItemMoveCompleteUpdate(float targetValue) {
  Korvex::Core::AudioManager::PlayAudio(AudioID::SFX_GemCollect());
  TextScaleEffect();
  RefreshCurrencyText(targetValue);
}

void PlayerCurrencyView::OnAddEffectComplete() {
  // With two sprays in flight, the first to end only lowers the count from 2 to 1; the second
  // brings it to 0 and redraws the stored balance.
  --_activeEffectCount;
  if (_activeEffectCount > 0) return;
  _currentValue = StoredBalance();
  RefreshCurrencyText(_currentValue);
}

void PlayerCurrencyView::FinishAddEffect(float finalValue) {
  _currentValue = finalValue;
  _activeEffectCount = std::max(0, _activeEffectCount - 1);
  RefreshCurrencyText(finalValue);
}

void PlayerCurrencyView::TextScaleEffect() {
  if (!playerCurrencyTxt) return;
  engine::Transform& t = playerCurrencyTxt->GetTransform();
  // Coins can land before the 0.2 second punch is over; without the kill and the reset to 1, a new
  // punch would start from a scale still in motion.
  Tweens::Kill(t);
  t.SetLocalScale(1);
  Tweens::PunchScale(t, {0.15f, 0.15f, 0.15f}, 0.2f, 10, 1);
}

void PlayerCurrencyView::ShowCurrencyDecrease(float amount) {
  TextScaleEffect();
  if (textFlyPrefab && playerCurrencyTxt) {
    const Vec3 counter = playerCurrencyTxt->GetTransform().Position();
    const Vec3 at{counter.x, counter.y - kMinusTextDrop, counter.z};
    if (engine::Object* fly = KXPool::Spawn(textFlyPrefab, at, 0, &Owner())) {
      if (auto* text = fly->GetInChildren<engine::Text>(true)) {
        text->SetValue("-" + StringUtils::FormatMoney(amount));
        text->SetColor(engine::Color(1, 0, 0, 1));
        // The fade and the rise last equally long, so the object goes back to the pool when both
        // are done.
        Tweens::Fade(*text, 0, kMinusTextSeconds).OnComplete([fly = engine::Ref<engine::Object>(fly)] {
          if (fly) KXPool::DeSpawn(fly.Get());
        });
      }
      Tweens::Move(fly->GetTransform(), Vec3(at.x, at.y + kMinusTextRise, at.z), kMinusTextSeconds);
    }
  }
  RefreshCurrencyText(StoredBalance());
}

void PlayerCurrencyView::RefreshCurrencyText(float value) {
  if (playerCurrencyTxt) playerCurrencyTxt->SetValue("<sprite index=0>" + StringUtils::FormatMoney(value));
}

}  // namespace Games
