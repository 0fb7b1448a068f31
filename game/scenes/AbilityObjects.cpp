/*
 * Assembles the dynamite, its fire field and the whip from child objects, colliders and
 * components, and hands back pointers to the main ones. Each builder works from the inside out:
 * parts first, then the component whose settings point to them, then the object is switched off.
 * The fire field hangs under the dynamite and the slash under the whip, so each follows its
 * parent's place and active state.
 */
#include "game/scenes/AbilityObjects.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/EnemyDamageZone.h"
#include "game/weapons/EffectsField.h"
#include "game/weapons/FireFieldTemplate.h"
#include "game/weapons/MeleeFX.h"
#include "game/weapons/Molotov.h"
#include "game/weapons/Whip.h"

namespace game {

namespace {

using namespace eng;

constexpr int DynamitOrder = 22;  // above the character and its weapon
constexpr int FireOrder = 18;     // on the floor, under the characters walking through it
constexpr int WhipOrder = 22;
constexpr float DynamitRadius = 0.12f;
constexpr Vector2 DynamitPlace{0.25f, 0};
// The whip's reach ahead of the character, and what one lash deals to each enemy in it.
constexpr Vector2 WhipReach{1.7f, 0.7f};
// With a width of 1.7 the reach runs from 0.95 - 0.85 = 0.1 to 0.95 + 0.85 = 1.8 ahead of the
// character, and 0.35 to each side.
constexpr Vector2 WhipReachCentre{0.95f, 0};
constexpr int WhipDamage = 2;

void SetLayer(GameObject& object, const char* layer) { object.SetLayer(LayerMask::NameToLayer(layer)); }

// The renderer starts without a sprite; here it gets just its drawing order, and the look is left
// to the controller.
Animator& AddAnimatedSprite(GameObject& o, const char* controller, int order) {
    o.AddComponent<SpriteRenderer>(nullptr, order);
    return o.AddComponent<Animator>(&Assets::Get<AnimatorController>(controller));
}

EffectsField& BuildFireField(GameObject& dynamit) {
    const FireFieldTemplate& data = Assets::Get<FireFieldTemplate>(FireFieldTemplate::DefaultAsset);
    GameObject& field = dynamit.CreateChild("FireField");
    SetLayer(field, "Effects");
    field.AddComponent<CircleCollider2D>(data.Radius).SetIsTrigger(true);
    EffectsField::Settings settings;
    settings.LifeTime = data.LifeTime;
    settings.HurtsThrower = data.HurtsThrower;
    // The flames carry a sprite and an animator but no collider; contact is up to the field's one
    // trigger circle, so Radius and Elements in the asset have to be kept in step.
    for (size_t i = 0; i < data.Elements.size(); ++i) {
        GameObject& flame = field.CreateChild("Flame" + std::to_string(i));
        flame.GetTransform().SetLocalPosition(data.Elements[i]);
        AddAnimatedSprite(flame, "animations/Fire", FireOrder);
        settings.FieldElements.push_back(&flame);
    }
    auto& component = field.AddComponent<EffectsField>(std::move(settings));
    // The field has its own off switch besides the dynamite's, so switching the dynamite on does
    // not light the fire.
    field.SetActive(false);
    return component;
}

Molotov& BuildDynamit(GameObject& parent) {
    GameObject& dynamit = parent.CreateChild("Dynamit");
    dynamit.GetTransform().SetLocalPosition(DynamitPlace);
    // A player bullet's layer: it meets enemies and walls, never its thrower.
    SetLayer(dynamit, "PlayerBullet");
    auto& body = dynamit.AddComponent<Rigidbody2D>();
    body.SetFreezeRotation(true);  // the spin is drawn, not simulated
    body.SetMass(1);
    dynamit.AddComponent<CircleCollider2D>(DynamitRadius);
    dynamit.AddComponent<SpriteRenderer>(SpriteLibrary::Find("dynamite"), DynamitOrder);
    Molotov::Settings settings;
    // The field is built before the Molotov, which takes the pointer in its settings.
    settings.FireField = &BuildFireField(dynamit);
    auto& molotov = dynamit.AddComponent<Molotov>(settings);
    dynamit.SetActive(false);
    return molotov;
}

game::Whip& BuildWhip(GameObject& parent) {
    GameObject& whip = parent.CreateChild("Whip");
    SetLayer(whip, "PlayerWeapon");
    auto& animator = AddAnimatedSprite(whip, "animations/Whip", WhipOrder);
    whip.AddComponent<BoxCollider2D>(WhipReach, WhipReachCentre).SetIsTrigger(true);
    whip.AddComponent<EnemyDamageZone>(EnemyDamageZone::Settings{WhipDamage});
    GameObject& slash = whip.CreateChild("Slash");
    slash.GetTransform().SetLocalPosition(WhipReachCentre);
    // Order 23, one above the whip's 22, so the slash is drawn over it.
    auto& slashAnimator = AddAnimatedSprite(slash, "animations/Slash", WhipOrder + 1);
    slash.AddComponent<MeleeFX>(MeleeFX::Settings{&slashAnimator});
    game::Whip::Settings settings;
    settings.Animator = &animator;
    auto& component = whip.AddComponent<game::Whip>(settings);
    whip.SetActive(false);
    return component;
}

}  // namespace

AbilityObjects BuildAbilityObjects(GameObject& parent) {
    AbilityObjects o;
    o.Dynamit = &BuildDynamit(parent);
    // BuildDynamit returns just the Molotov, so the field is read back from its settings.
    o.FireField = o.Dynamit->GetSettings().FireField;
    o.Whip = &BuildWhip(parent);
    return o;
}

}  // namespace game
