#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class EffectsPool;

// A barrel or crate standing in a cave room: the first bullet that hits it sets off an explosion from
// the level's explosions pool where it stands, and the object is gone. A second bullet finds nothing.
class ExplosionObject : public eng::Component {
public:
    explicit ExplosionObject(EffectsPool* explosionsPool = nullptr);

    // The cave hands every one it sets out the level's explosions pool.
    void SetExplosionsPool(EffectsPool* explosionsPool);

protected:
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

private:
    eng::Ref<EffectsPool> _explosionsPool;
};

}  // namespace game
