#include "engine/core/Fine.h"
#include "game/level/Stone.h"
