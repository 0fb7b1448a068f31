#pragma once
#include <string>

#include "engine/core/Component.h"

namespace eng {
struct Collision2D;
}

namespace game {

class Bullet;

// Rides on the companions' bullets and tells the log what each one hits, as "<shooter> bullet hits
// <name>", so a run shows the companions fighting. The shooter is named at every shot.
class CompanionBullet : public eng::Component {
public:
    // Names the shooter of a bullet that carries this part; other bullets are left as they are.
    static void Mark(Bullet& bullet, std::string shooter);

    const std::string& Shooter() const { return _shooter; }

protected:
    void OnEnable() override { _shooter.clear(); }
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

private:
    std::string _shooter;
};

}  // namespace game
