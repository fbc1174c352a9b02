// A game header that includes SDL.
#pragma once

#include <SDL.h>

#include "ui/ui_popup.h"
