#pragma once
// Down the order, and within its own layer.
#include "game/weapons/Allowed.h"
#include "game/core/Flags.h"
#include "game/player/Hero.h"
