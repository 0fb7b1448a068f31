/*
 * Proves only that the scene manager and game loop headers compile.
 */
#include <gtest/gtest.h>
#include "engine/core/SceneManager.h"
#include "engine/core/GameLoop.h"
TEST(Smoke, Builds) { SUCCEED(); }
