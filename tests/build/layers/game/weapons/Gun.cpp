#include "game/core/Flags.h"
#include <vector>
#include "engine/core/Math.h"
#include "game/player/Hero.h"
