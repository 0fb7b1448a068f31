# A small order of layers for the check's own test.
set(GAME_LAYERS core weapons player)
set(GAME_LAYER_EXCEPTIONS
  "game/weapons/Allowed.cpp -> game/player/Hero.h"  # allowed for now
  "game/weapons/Listed.h -> game/player/Hero.h"     # a header is no exception
  "game/core/Gone.h -> game/player/Hero.h"        # no longer happens
)
