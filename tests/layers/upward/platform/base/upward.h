// A platform header that reaches up into the game.
#pragma once

#include "game/data/player/player_model.h"
