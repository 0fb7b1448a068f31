#pragma once
// Engine headers, the standard library and a folder whose name merely starts like the game's.
#include <vector>
#include "engine/core/Other.h"
#include "gameplay/Rules.h"
