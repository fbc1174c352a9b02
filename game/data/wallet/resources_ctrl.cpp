/*
 * Brick and bone checks read the player model directly, while changes go through the wallet
 * balance functions, where adding and subtracting are one operation told apart by a sign.
 */
#include "game/data/wallet/resources_ctrl.h"

#include "game/data/player/player_model.h"
#include "game/data/wallet/wallet_balance.h"

namespace Games {

// A price equal to the balance counts as enough; a price that is not a number does not, as the
// comparison is false.
bool ResourcesCtrl::IsEnoughBrick(float value) {
  return value <= Scripts::Model::PlayerModel::PlayerBrick().Value();
}

bool ResourcesCtrl::IsEnoughBone(float value) {
  return value <= Scripts::Model::PlayerModel::PlayerBone().Value();
}

void ResourcesCtrl::SetDefaultCurrency(PlayerResourcesType type, float value, std::string_view) {
  WalletBalance(type).SetValue(value);
}

void ResourcesCtrl::AddResources(PlayerResourcesType type, float amount, std::string_view, engine::Vec3,
                                 bool) {
  ChangeWalletBalance(type, amount, 1.0f);
}

void ResourcesCtrl::SubtractResources(PlayerResourcesType type, float amount, std::string_view) {
  ChangeWalletBalance(type, amount, -1.0f);
}

}  // namespace Games
