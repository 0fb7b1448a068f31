/*
 * Creates the ways out of a level from one common base: a sprite, a trigger circle and, for themed
 * ones, an animator. Each public function then adds the transition component with the caller's
 * settings. The hole, the secret entrance and the boss exit are returned inactive and need
 * activating before they can be used, while the secret level's exit and the shop's are active at
 * once.
 */
#include "game/scenes/LevelExitObjects.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Assets.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

namespace {

// The trigger is 0.9 units across.
constexpr float ExitRadius = 0.45f;

// An exit's object: its look, and a trigger on the layer the player's body and reach both touch.
eng::GameObject& ExitObject(eng::Scene& scene, const std::string& name, const char* sprite, eng::Vector2 position,
                            bool themed) {
    eng::GameObject& exit = scene.CreateObject(name);
    exit.SetLayer(eng::LayerMask::NameToLayer("Interactible"));
    exit.GetTransform().SetPosition(position);
    exit.AddComponent<eng::SpriteRenderer>(eng::SpriteLibrary::Find(sprite), ExitSortingOrder);
    // Themed exits take the level's look from the "Caves" and "Snow" triggers when they show.
    if (themed) exit.AddComponent<eng::Animator>(&eng::Assets::Get<eng::AnimatorController>("animations/LevelExit"));
    exit.AddComponent<eng::CircleCollider2D>(ExitRadius).SetIsTrigger(true);
    return exit;
}

}  // namespace

// No position is given, so the hole is created at the origin; it has to be moved to its place
// before it is shown.
LevelTransition& AddLevelTransition(eng::Scene& scene, const LevelTransition::Settings& settings) {
    eng::GameObject& exit = ExitObject(scene, "Hole", "exit_caves_0", {}, true);
    auto& transition = exit.AddComponent<LevelTransition>(settings);
    exit.SetActive(false);
    return transition;
}

// Shares the hole's sprite and animator, so the two look alike, and also starts inactive at the
// origin.
SecretLevelTransition& AddSecretLevelTransition(eng::Scene& scene, const SecretLevelTransition::Settings& settings) {
    eng::GameObject& entrance = ExitObject(scene, "SecretLevelTransition", "exit_caves_0", {}, true);
    auto& transition = entrance.AddComponent<SecretLevelTransition>(settings);
    entrance.SetActive(false);
    return transition;
}

// Takes its final position at once and stays active. It is not themed, so it has no animator and
// keeps the sprite set here.
SecretLevelExit& AddSecretLevelExit(eng::Scene& scene, const SecretLevelExit::Settings& settings, eng::Vector2 position) {
    eng::GameObject& exit = ExitObject(scene, "SecretLevelExit", "exit_secret_0", position, false);
    return exit.AddComponent<SecretLevelExit>(settings);
}

BossTransition& AddBossTransition(eng::Scene& scene, const BossTransition::Settings& settings, eng::Vector2 position) {
    eng::GameObject& exit = ExitObject(scene, "BossTransition", "exit_caves_0", position, true);
    auto& transition = exit.AddComponent<BossTransition>(settings);
    // The position is already set, so showing this exit takes only an activation.
    exit.SetActive(false);
    return transition;
}

ShopTransition& AddShopTransition(eng::Scene& scene, const ShopTransition::Settings& settings, eng::Vector2 position) {
    eng::GameObject& exit = ExitObject(scene, "ShopTransition", "exit_shop", position, false);
    return exit.AddComponent<ShopTransition>(settings);
}

}  // namespace game
