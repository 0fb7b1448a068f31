#include "game/skills/MysteriousStranger.h"

#include <cstdlib>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/skills/CompanionBullet.h"
#include "game/weapons/BulletsPool.h"
#include "game/weapons/FirePoint.h"

namespace game {

MysteriousStranger::MysteriousStranger(Settings settings) : _settings(std::move(settings)) {
    for (FirePoint* point : _settings.FirePoints) _firePoints.emplace_back(point);
}

void MysteriousStranger::OnEnable() {
    if (!_audioSource) _audioSource = GetComponent<eng::AudioSource>();
    _volleys = 0;
    eng::Log::Info("stranger comes");
    StartRoutine(Shooting());
}

eng::Routine MysteriousStranger::Shooting() {
    // Each volley counts half a second whatever the wait between volleys.
    float counter = 0;
    while (true) {
        // Decided before the wait, so a last wait passes between the final volley and leaving.
        // With a life time of 3 the counter runs 0, 0.5 up to 2.5, which gives six volleys, and
        // the seventh wait ends the visit.
        const bool shootsAgain = counter < _settings.LifeTime;
        co_await eng::WaitForSeconds(_settings.DelayBetweenShots);
        if (!shootsAgain) break;
        for (auto& point : _firePoints)
            if (auto* firePoint = point.Get()) ShootWithRevolver(*firePoint);
        ++_volleys;
        counter += VolleyStep;
    }
    eng::Log::Info("stranger leaves after " + std::to_string(_volleys) + " volleys");
    GetGameObject().SetActive(false);
}

void MysteriousStranger::ShootWithRevolver(FirePoint& shootingPoint) {
    const eng::Vector2 dir = shootingPoint.GetTransform().Right();
    const eng::Vector2 from = shootingPoint.GetTransform().Position();
    shootingPoint.PlayShotAnimation();
    // Integer division keeps the fan symmetric: 6 gives a half of 3 and bullets -3 to 3, seven in
    // all, while 5 gives -2 to 2.
    const int half = _settings.BulletsToShot / 2;
    for (int i = -half; i <= half; ++i) {
        Bullet* bullet = _settings.Bullets ? _settings.Bullets->GetArrow(from, {0, 0, 0}) : nullptr;
        // An exhausted pool has said so; the bullets already out fly on.
        if (!bullet) break;
        CompanionBullet::Mark(*bullet, "stranger");
        const float side = FanStep * static_cast<float>(i);
        // Adds a part of the perpendicular (-dir.y, dir.x) to the direction. For dir (1, 0) and i
        // = 3 that is (1, 0.6), about 31 degrees off, at speed 6 - 0.6 = 5.4.
        bullet->Shoot({dir.x - side * dir.y, dir.y + side * dir.x}, ShotDamage,
                      CentreSpeed - SpeedLossPerStep * static_cast<float>(std::abs(i)), BulletType::RoundExtraBig);
    }
    // One sound for the whole fan, played even when the pool gave no bullet.
    if (auto* audio = _audioSource.Get(); audio && _settings.ShotSound) audio->PlayOneShot(_settings.ShotSound);
}

}  // namespace game
