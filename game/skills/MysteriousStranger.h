#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {
class AudioClip;
class AudioSource;
}  // namespace eng

namespace game {

class BulletsPool;
class FirePoint;

// The helping stranger a hit may call: from where it stands it fires fans of big round bullets from
// every revolver, one volley each half second of its life time, then leaves (switches itself off).
class MysteriousStranger : public eng::Component {
public:
    static constexpr float VolleyStep = 0.5f;  // what a volley counts towards the life time
    static constexpr int ShotDamage = 1;
    static constexpr float CentreSpeed = 6;
    static constexpr float SpeedLossPerStep = 0.2f;  // per bullet away from the centre
    static constexpr float FanStep = 0.2f;           // sideways turn per bullet away from the centre

    struct Settings {
        float LifeTime = 3;
        float DelayBetweenShots = 0.5f;
        int BulletsToShot = 6;
        std::vector<FirePoint*> FirePoints;
        const eng::AudioClip* ShotSound = nullptr;
        BulletsPool* Bullets = nullptr;
    };

    explicit MysteriousStranger(Settings settings);

    // Bullets in one revolver's fan: from -(n / 2) to n / 2, so an even n gives one more.
    static int FanSize(int bulletsToShot) { return 2 * (bulletsToShot / 2) + 1; }

    void ShootWithRevolver(FirePoint& shootingPoint);
    int Volleys() const { return _volleys; }

protected:
    void OnEnable() override;

private:
    eng::Routine Shooting();

    Settings _settings;
    std::vector<eng::Ref<FirePoint>> _firePoints;
    eng::Ref<eng::AudioSource> _audioSource;
    int _volleys = 0;
};

}  // namespace game
