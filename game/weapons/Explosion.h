#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace game {

// A pooled explosion: the moment it is switched on it hurts, once, everything on its layers within
// its radius (5 whatever set it off), and a second later it switches itself off.
class Explosion : public eng::Component {
public:
    static constexpr int Damage = 5;
    static constexpr float LifeTime = 1;

    struct Settings {
        float ExplosionRadius = 1.5f;  // world units
        int DamageLayer = eng::PhysicsWorld2D::DefaultLayers;  // layer mask of what it hurts
    };

    Explosion() : Explosion(Settings{}) {}
    explicit Explosion(Settings settings) : _settings(settings) {}

    // The damage step: every collider in reach counts, so an object with two colliders in reach is
    // hit twice (its own invulnerability may absorb the second hit). Returns the hits dealt.
    int CreateDestruction();

    const Settings& GetSettings() const { return _settings; }

protected:
    void OnEnable() override;

private:
    eng::Routine SwitchOffLater();

    Settings _settings;
};

}  // namespace game
