#pragma once
#  include <../player/Hero.h>
