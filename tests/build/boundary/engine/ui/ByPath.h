#pragma once
#  include <../../game/frame/Pools.h>
