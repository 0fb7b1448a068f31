#pragma once
#include <optional>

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
    // The local x every recoil returns to: where the gun stood when it came into play.
    float StartPositionX() const;
    const Settings& GetSettings() const { return _settings; }

protected:
    // Not on Awake: whoever makes the gun (the inventory) puts it in place after it is built.
    void Start() override;

private:
    void RecordStartPosition();

    Settings _settings;
    std::optional<float> _startPositionX;
};

}  // namespace game
