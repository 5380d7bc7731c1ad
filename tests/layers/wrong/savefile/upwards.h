#pragma once
// Wrong on purpose: the save record may not know the game.
#include "game/state.h"
