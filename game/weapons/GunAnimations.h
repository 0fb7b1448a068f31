#pragma once
#include "engine/core/Component.h"

namespace game {

// The recoil of a gun: a short kick back along its local x and a tilt up, then back.
class GunAnimations : public eng::Component {
public:
    struct Settings {
        float BackOffset = 0.075f;
        float AnimationTime = 0.1f;  // T, the time scale of the recoil
        float Rotation = 10;         // degrees the gun tilts up
    };

    GunAnimations() : GunAnimations(Settings{}) {}
    explicit GunAnimations(Settings settings) : _settings(settings) {}

    void RotateAndBack();
    float StartPositionX() const { return _startPositionX; }
    const Settings& GetSettings() const { return _settings; }

protected:
    void Awake() override;

private:
    Settings _settings;
    float _startPositionX = 0;
};

}  // namespace game
