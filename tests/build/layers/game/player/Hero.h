#pragma once
// Down the order, and within its own layer.
#include "game/weapons/Aim.h"
#include "game/core/Flags.h"
#include "game/player/Hero.h"
