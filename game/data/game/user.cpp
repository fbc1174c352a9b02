#include "game/data/game/user.h"

#include "core/kx_logger.h"
#include "game/data/forge/so_rarity_config_data.h"
#include "game/data/game/so_offline_earning_game_data.h"
#include "game/data/player/player_model.h"
#include "game/data/time/game_time.h"
#include "game/data/time/time_manager_vell.h"
#include "game/screens/offer/offer_pack_data.h"
#include "game/screens/offer/weapon_offer_pack_popup.h"
#include "game/screens/offline/offline_earning_popup.h"
#include "platform/scene/world.h"

namespace Games {

using TimeCustom::GameTime;

namespace {
constexpr std::string_view kTag = "User";
// At most this much play counts as absence when the game ends without quitting (a crash, a kill).
constexpr int64_t kOfflineBeatSeconds = 30;
}  // namespace

UserDateSave& User::UserDateSave() {
  if (!userDateSave_) userDateSave_ = UserDateSave::Create();
  return *userDateSave_;
}

int User::_currentLevel() { return SORarityConfigData::CurrentForgeLevel(); }

void User::Awake() {
  // The loading scene holds "Main" back while a table is missing; should one still be absent, no record
  // changes, so that the next start finds everything as it was.
  if (!SOOfflineEarningGameData::Instance() || !SORarityConfigData::Instance()) {
    Korvex::Core::KXLogger::Error(
        kTag, "The offline-earnings or forge table is missing; the start check is skipped.");
    return;
  }
  engine::World::PauseChanged().Add(this, &User::OnPauseChanged);
  engine::World::FocusChanged().Add(this, &User::OnFocusChanged);
  engine::World::Quitting().Add(this, &User::SaveLastOfflineTime);
  // Ticks come on later frames, so the check below reads the time stored by the last run first.
  TimeCustom::TimeManagerVell::SubscribeSecondTick(this, &User::OnSecondTick);

  Games::UserDateSave& record = UserDateSave();
  if (record.IsFirstLogin) {
    // Through the balance's own variable: stored and announced, with no wallet source and no red-dot refresh.
    Scripts::Model::PlayerModel::PlayerBrick().SetValue(kFirstStartBricks);
    record.CompleteFirstLogin();
    return;
  }
  // Each decides whether its offer is due; the offer's popup, when it exists, opens on that answer.
  if (TriggerPack()) WeaponOfferPackPopup::OpenViewAsync([](WeaponOfferPackPopup& popup) { popup.Init(); });
  if (ShowOfflineEarning())
    OfflineEarningPopup::OpenViewAsync(
        [seconds = *offlineSeconds_](OfflineEarningPopup& popup) { popup.Init(seconds); });
}

void User::OnDestroy() {
  engine::World::PauseChanged().Remove(this, &User::OnPauseChanged);
  engine::World::FocusChanged().Remove(this, &User::OnFocusChanged);
  engine::World::Quitting().Remove(this, &User::SaveLastOfflineTime);
  TimeCustom::TimeManagerVell::UnsubscribeSecondTick(this, &User::OnSecondTick);
}

bool User::TriggerPack() {
  if (_currentLevel() <= 2) return false;
  OfferPackData* offer = OfferPackData::Instance();
  return offer && !offer->BoughtWeaponPack();
}

bool User::ShowOfflineEarning() {
  const SOOfflineEarningGameData* offline = SOOfflineEarningGameData::Instance();
  if (!offline) return false;
  const int64_t now = GameTime::Now();
  Games::UserDateSave& record = UserDateSave();
  offlineSeconds_ = now - record.LastOfflineTime;
  record.SaveLastOfflineTime(now);
  return offline->CanClaimOfflineReward(*offlineSeconds_);
}

void User::SaveLastOfflineTime() { UserDateSave().SaveLastOfflineTime(GameTime::Now()); }

void User::OnPauseChanged(bool paused) {
  if (paused) SaveLastOfflineTime();
}

void User::OnFocusChanged(bool) { SaveLastOfflineTime(); }

// A clock set back stores at once, so that the beat goes on from the new time.
void User::OnSecondTick() {
  const int64_t last = UserDateSave().LastOfflineTime;
  const int64_t now = GameTime::Now();
  if (now < last || now - last >= kOfflineBeatSeconds) SaveLastOfflineTime();
}

}  // namespace Games
