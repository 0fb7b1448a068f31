/*
 * Passes the configured frame rate to the engine once, at start.
 */
#include "game/frame/FramerateSetter.h"

#include "engine/core/Time.h"

namespace game {

void FramerateSetter::Start() { eng::Time::SetTargetFrameRate(_settings.Framerate); }

}  // namespace game
