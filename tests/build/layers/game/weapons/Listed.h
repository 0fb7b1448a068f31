#pragma once
#include "game/player/Hero.h"
