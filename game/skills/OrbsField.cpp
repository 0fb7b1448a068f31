/*
 * Turns the ring by rotating its own transform, and switches vanished members back on after a
 * delay. The members are held as references that are checked at each use, so one that is gone is
 * skipped.
 */
#include "game/skills/OrbsField.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

OrbsField::OrbsField(Settings settings) : _settings(std::move(settings)) {
    for (eng::GameObject* orb : _settings.Orbs) _orbs.emplace_back(orb);
}

void OrbsField::Update() {
    eng::Vector3 euler = GetTransform().LocalEulerAngles();
    // Kept within one turn, so that hours of play lose no precision.
    euler.z = std::fmod(euler.z + _settings.OrbsRotationSpeed, 360.0f);
    GetTransform().SetLocalEulerAngles(euler);
}

// Each call starts its own wait. With a delay of 10, knives lost at 0 s and 4 s both return at 10
// s, and the second wait then brings back only what vanished since.
void OrbsField::ReactivateOrbs() { StartRoutine(EnableOrbsWithDelay()); }

eng::Routine OrbsField::EnableOrbsWithDelay() {
    co_await eng::WaitForSeconds(_settings.ReactivateDelay);
    size_t back = 0;
    for (auto& orb : _orbs)
        if (auto* member = orb.Get(); member && !member->ActiveSelf()) {
            member->SetActive(true);
            ++back;
        }
    if (back > 0) eng::Log::Info(Name() + " brings back " + std::to_string(back));
}

size_t OrbsField::ActiveOrbs() const {
    size_t active = 0;
    for (const auto& orb : _orbs)
        if (auto* member = orb.Get(); member && member->ActiveSelf()) ++active;
    return active;
}

}  // namespace game
