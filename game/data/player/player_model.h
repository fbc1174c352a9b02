// The holder of the player's balances and of the campaign progress. Balances change only through the wallet.
#pragma once

#include <map>
#include <optional>

#include "core/singleton.h"
#include "game/data/player/player_progress_data.h"
#include "game/data/player/setting_var.h"
#include "game/data/wallet/player_currency_type.h"

namespace Games::Scripts::Model {

class PlayerModel : public Korvex::Core::Singleton<PlayerModel> {
 public:
  // Loaded or created on first use and kept.
  static PlayerProgressData& ProgressData();
  // One balance per member, keyed "s_c_key_Gem", "resources_key_Brick" and so on; built on first use,
  // each loading its stored value on its first read.
  static std::map<PlayerCurrencyType, FloatVar>& PlayerCurrencies();
  static std::map<PlayerResourcesType, FloatVar>& PlayerResources();
  static FloatVar& PlayerGem();
  static FloatVar& PlayerBrick();
  static FloatVar& PlayerBone();

 private:
  friend class Korvex::Core::Singleton<PlayerModel>;
  PlayerModel() = default;

  std::optional<PlayerProgressData> _gamePlayData;
  std::optional<std::map<PlayerCurrencyType, FloatVar>> _pCurrencies;
  std::optional<std::map<PlayerResourcesType, FloatVar>> _pResources;
};

}  // namespace Games::Scripts::Model
