#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {
class Animator;
}

namespace game {

// The appearance of a called-in enemy, taken from an effect pool: plays "Spawn" when switched on and
// switches itself off after its delay.
class SpawnEffect : public eng::Component {
public:
    static constexpr const char* SpawnTrigger = "Spawn";

    struct Settings {
        float DisableDelay = 1.2f;
        eng::Animator* Animator = nullptr;  // null: the object's own, looked up when enabled
    };

    SpawnEffect() : SpawnEffect(Settings{}) {}
    explicit SpawnEffect(Settings settings);

protected:
    void OnEnable() override;

private:
    eng::Routine DisableLater();

    Settings _settings;
    eng::Ref<eng::Animator> _animator;
};

}  // namespace game
