#pragma once
// The pilot lives with the other test helpers that need the game; include it from there.
#include "support/game/Pilot.h"
