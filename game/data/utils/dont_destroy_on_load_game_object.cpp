/*
 * Marks its owner persistent on Awake, ahead of later scene loads.
 */
#include "game/data/utils/dont_destroy_on_load_game_object.h"

#include "platform/scene/object.h"

namespace Games {

void DontDestroyOnLoadGameObject::Awake() { Owner().DontDestroyOnLoad(); }

}  // namespace Games
