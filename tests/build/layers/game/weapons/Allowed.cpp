#include "game/player/Hero.h"
