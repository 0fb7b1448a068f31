# A small order of layers for the check's own test.
set(GAME_LAYERS core weapons player)
set(GAME_LAYER_EXCEPTIONS
  "game/weapons/Allowed.h -> game/player/Hero.h"  # allowed for now
  "game/core/Gone.h -> game/player/Hero.h"        # no longer happens
)
