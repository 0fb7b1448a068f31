/*
 * Moves the secret room's exit to a randomly drawn escape point, once at start.
 */
#include "game/frame/SecretExitRandomizer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace game {

void SecretExitRandomizer::Start() {
    const auto& points = _settings.EscapePoints;
    if (points.empty() || !_settings.ExitZone) {
        eng::Log::Error("the secret room has no escape point or no exit; its exit stays where it stands");
        return;
    }
    eng::GameObject* point = points[eng::Random::Range(0, static_cast<int>(points.size()))];
    // A null entry in the list can be drawn too; the exit then stays where it stands, with no log.
    if (point) _settings.ExitZone->GetTransform().SetPosition(point->GetTransform().Position());
}

}  // namespace game
