#include "support/game/TutorialPlayer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/enemies/Enemy.h"
#include "game/ui/CrystallStone.h"
#include "game/ui/Tutorial.h"

namespace testsupport {

namespace {
// Beside a crystal, on the open floor to its left, close enough for the pickaxe to keep it in sight.
constexpr eng::Vector2 BesideCrystal{-0.75f, -0.3f};
// Near enough for the pickaxe's swing at a slime.
constexpr float MeleeReach = 0.7f;
}  // namespace

TutorialPlayer::TutorialPlayer(eng::Scene& tutorialScene) : _scene(&tutorialScene), _pilot(tutorialScene) {}

void TutorialPlayer::TakePickaxe() {
    eng::GameObject* pickaxe = _scene->Find("TutorialPickaxe");
    ASSERT_NE(pickaxe, nullptr);
    eng::Ref<eng::GameObject> lying(pickaxe);
    ASSERT_TRUE(_pilot.GoTo(pickaxe->GetTransform().Position()));
    ASSERT_TRUE(_pilot.Fly([&] { return !lying; }, 20)) << "the pickaxe was not taken";
}

void TutorialPlayer::MineCrystals() {
    std::vector<eng::Ref<game::CrystallStone>> crystals;
    for (game::CrystallStone* crystal : _scene->FindObjectsOfType<game::CrystallStone>()) crystals.emplace_back(crystal);
    ASSERT_FALSE(crystals.empty());
    for (auto& crystal : crystals) {
        if (!crystal) continue;
        ASSERT_TRUE(_pilot.GoTo(crystal->GetTransform().Position() + BesideCrystal));
        ASSERT_TRUE(_pilot.Fly([&] { return !crystal; }, 20)) << "a crystal still stands";
    }
    _pilot.Stop();
}

void TutorialPlayer::KillEnemies() {
    auto* tutorial = _scene->FindObjectOfType<game::Tutorial>();
    ASSERT_NE(tutorial, nullptr);
    const int step = tutorial->CurrentStep();
    std::vector<eng::Ref<game::Enemy>> enemies;
    for (game::Enemy* enemy : _scene->FindObjectsOfType<game::Enemy>(true)) enemies.emplace_back(enemy);
    ASSERT_FALSE(enemies.empty());
    auto target = [&]() -> game::Enemy* {
        for (auto& enemy : enemies)
            if (game::Enemy* e = enemy.Get(); e && !e->IsDead()) return e;
        return nullptr;
    };
    for (int frame = 0; frame < 60 * 60 && target(); ++frame) {
        _pilot.Engage(target()->GetGameObject(), MeleeReach, 0);
        _pilot.Step();
    }
    _pilot.Stop();
    ASSERT_EQ(target(), nullptr) << "a slime is still alive";
    // The step ends with the last death.
    ASSERT_GT(tutorial->CurrentStep(), step);
}

void TutorialPlayer::Leave() {
    eng::GameObject* exit = _scene->Find("TutorialExit");
    ASSERT_NE(exit, nullptr);
    ASSERT_TRUE(exit->ActiveInHierarchy()) << "the way out is still shut";
    ASSERT_TRUE(_pilot.GoTo(exit->GetTransform().Position()));
    eng::Scene* tutorial = _scene;
    ASSERT_TRUE(_pilot.Fly([&] { return eng::SceneManager::Instance().ActiveScene() != tutorial; }, 20))
        << "the way out led nowhere";
}

void TutorialPlayer::PlayThrough() {
    ASSERT_NO_FATAL_FAILURE(TakePickaxe());
    ASSERT_NO_FATAL_FAILURE(MineCrystals());
    ASSERT_NO_FATAL_FAILURE(KillEnemies());
    ASSERT_NO_FATAL_FAILURE(Leave());
}

}  // namespace testsupport
