/*
 * Registers the table as a config asset and hands out its shared instance.
 */
#include "game/data/display/so_enum_all_in_game_data.h"

#include "core/config_assets.h"

namespace Games {

KX_CONFIG_ASSET(SOEnumAllInGameData);

SOEnumAllInGameData* SOEnumAllInGameData::Instance() {
  // The base is named explicitly, as a plain Instance() would call itself.
  return ScriptableObjectSingleton<SOEnumAllInGameData>::Instance();
}

}  // namespace Games
