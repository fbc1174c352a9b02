/*
 * Builds the progress record and the two balance maps on first request and returns references to
 * the same objects afterwards. The accessors are static but keep their state in the singleton's
 * optionals. The named balances go through the map accessors, so any of them may be the first
 * call.
 */
#include "game/data/player/player_model.h"

#include <fmt/format.h>
#include <boost/describe/enum_to_string.hpp>

#include "core/enum_extension.h"
#include "game/data/player/constant.h"

namespace Games::Scripts::Model {

namespace {
// The enumerator's name becomes part of the storage key, so renaming an enumerator makes its
// balance load from a different key.
template <typename E>
void BuildBalances(std::optional<std::map<E, FloatVar>>& map, std::string_view prefix) {
  // The optional must hold a map before the loop can write through it.
  map.emplace();
  for (E member : Korvex::Core::EnumExtension::GetValues<E>())
    map->try_emplace(member, fmt::format("{0}_{1}", prefix, boost::describe::enum_to_string(member, "")),
                     0.0f);
}
}  // namespace

PlayerProgressData& PlayerModel::ProgressData() {
  auto& data = Instance()._gamePlayData;
  if (!data) data = PlayerProgressData::Create();
  return *data;
}

std::map<PlayerCurrencyType, FloatVar>& PlayerModel::PlayerCurrencies() {
  auto& map = Instance()._pCurrencies;
  if (!map) BuildBalances(map, Constant::CurrencyKey);
  return *map;
}

std::map<PlayerResourcesType, FloatVar>& PlayerModel::PlayerResources() {
  auto& map = Instance()._pResources;
  if (!map) BuildBalances(map, Constant::ResourcesKey);
  return *map;
}

// at() throws for a missing member, where operator[] would try to insert a variable without a key.
FloatVar& PlayerModel::PlayerGem() { return PlayerCurrencies().at(PlayerCurrencyType::Gem); }
FloatVar& PlayerModel::PlayerBrick() { return PlayerResources().at(PlayerResourcesType::Brick); }
FloatVar& PlayerModel::PlayerBone() { return PlayerResources().at(PlayerResourcesType::Bone); }

}  // namespace Games::Scripts::Model
