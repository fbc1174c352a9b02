/*
 * Finds the stored balance of a wallet type in the player model's maps and applies signed changes
 * to it. The gem and resource overloads forward to the same two templates, so both kinds of
 * balance follow the same rules.
 */
#include "game/data/wallet/wallet_balance.h"

#include <stdexcept>
#include <type_traits>

#include <fmt/format.h>

#include "game/data/player/player_model.h"
#include "game/screens/notify/notify_ui_handler.h"

namespace Games {

namespace {
// Looks up with find rather than operator[], which would add a new zero balance for an unknown
// type instead of failing.
template <typename E>
Scripts::Model::FloatVar& Find(std::map<E, Scripts::Model::FloatVar>& balances, E type) {
  auto it = balances.find(type);
  if (it == balances.end())
    throw std::out_of_range(
        fmt::format("Specified argument was out of the range of valid values. (Parameter 'type')"
                    " Actual value was {}.",
                    static_cast<std::underlying_type_t<E>>(type)));
  return it->second;
}

template <typename E>
void Change(E type, float amount, float direction) {
  // The negated comparison also turns away a NaN, which a test for amount <= 0 would let through
  // into the balance.
  if (!(amount > 0)) return;
  auto& balance = WalletBalance(type);
  // A balance of 10 with amount 4 and direction -1 is set to 6; the red dots refresh only after
  // that.
  balance.SetValue(balance.Value() + direction * amount);
  NotifyUIHandler::Notify.Dispatch();
}
}  // namespace

Scripts::Model::FloatVar& WalletBalance(PlayerCurrencyType type) {
  return Find(Scripts::Model::PlayerModel::PlayerCurrencies(), type);
}

Scripts::Model::FloatVar& WalletBalance(PlayerResourcesType type) {
  return Find(Scripts::Model::PlayerModel::PlayerResources(), type);
}

void ChangeWalletBalance(PlayerCurrencyType type, float amount, float direction) {
  Change(type, amount, direction);
}

void ChangeWalletBalance(PlayerResourcesType type, float amount, float direction) {
  Change(type, amount, direction);
}

}  // namespace Games
