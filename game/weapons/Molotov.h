#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {
class GameObject;
class Rigidbody2D;
class Transform;
class Tween;
}  // namespace eng

namespace game {

class EffectsField;

// The thrown dynamite: spins through the air and, at its first collision or when its timer runs out,
// leaves its fire field where it is and goes back to its place on the character, switched off.
class Molotov : public eng::Component {
public:
    struct Settings {
        float ActivateTimer = 3;  // seconds from the throw to the explosion when nothing is hit
        float Force = 2;          // impulse of the throw
        float SpinTime = 1;       // seconds per turn
        EffectsField* FireField = nullptr;
    };

    explicit Molotov(Settings settings);

    // Sends the dynamite off along `direction` from where it is. `thrower` is the character that
    // throws: touching any part of it never sets the dynamite off, and its own fire spares it.
    void Throw(eng::Transform& thrower, eng::Vector2 direction);
    // Leaves the fire field, switched on, where the dynamite is.
    void ActivateFireField();

    bool IsThrown() const;
    const Settings& GetSettings() const { return _settings; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

private:
    eng::Routine ExplodeLater();
    bool IsThrower(const eng::GameObject& object) const;
    void Explode();

    Settings _settings;
    eng::Ref<EffectsField> _fireField;
    eng::Ref<eng::Rigidbody2D> _rb;
    eng::Ref<eng::Tween> _spin;
    eng::Ref<eng::GameObject> _thrower;
    // Where the dynamite rests: its own parent and place there, taken before its first throw.
    bool _homeKnown = false;
    eng::Ref<eng::GameObject> _home;
    eng::Vector2 _homePosition{};
    eng::Vector3 _homeRotation{};
};

}  // namespace game
