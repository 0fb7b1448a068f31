#include "game/enemies/EnemyPrefabs.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/nav/PathDestination.h"
#include "engine/nav/PathFollower.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/DamageCollider.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyGun.h"
#include "game/enemies/EnemyMovement.h"
#include "game/enemies/EnemyShotgun.h"
#include "game/enemies/EnemyTemplate.h"
#include "game/enemies/EnemyWeaponsHolder.h"
#include "game/enemies/GoblinScoutBehaviour.h"
#include "game/enemies/SnowDogBehaviour.h"
#include "game/enemies/TecnoGoblinBehaviour.h"
#include "game/enemies/TrapPrefabs.h"
#include "game/frame/DelayDisabler.h"
#include "game/frame/EntityAudio.h"
#include "game/loot/EnemyLoot.h"
#include "game/player/AttackPoint.h"
#include "game/skills/ActiveAbilities.h"
#include "game/steering/EnemyAnimator.h"
#include "game/steering/EnemyRotation.h"
#include "game/steering/ObstacleDetector.h"
#include "game/steering/SteeringAgent.h"
#include "game/steering/TargetDetector.h"
#include "game/weapons/DamageAnimation.h"
#include "game/weapons/FirePoint.h"
#include "game/weapons/FreezeBullet.h"
#include "game/weapons/GunAnimations.h"
#include "game/weapons/Weapon.h"

namespace game {

namespace {

constexpr const char* TemplatesFolder = "enemies";
constexpr int BodyOrder = 18;  // under the player
// One above the body, so the weapon is layered over it; the muzzle flash takes the next number,
// 20, and the effects stay above them all at 29.
constexpr int WeaponOrder = 19;
constexpr int EffectOrder = 29;
constexpr float BodyRadius = 0.3f;
constexpr eng::Vector2 BodyOffset{0, 0.25f};
constexpr eng::Vector2 Chest{0, 0.4f};  // the enemy's middle, above its feet
constexpr eng::Vector2 Hand{0.15f, 0.3f};
constexpr float BloodTime = 0.4f;

void SetLayer(eng::GameObject& object, const char* layer) { object.SetLayer(eng::LayerMask::NameToLayer(layer)); }

// The position is relative to the parent, so a child made without one sits exactly on its parent
// and moves with it.
eng::GameObject& Child(eng::GameObject& parent, const std::string& name, eng::Vector2 local = {}) {
    eng::GameObject& child = parent.CreateChild(name);
    child.GetTransform().SetLocalPosition(local);
    return child;
}

// Carries the weapon's renderer from the weapon builders back to BuildEnemy, which adds it to the
// damage colouring. It stays null for enemies built without a weapon.
struct Built {
    eng::SpriteRenderer* WeaponRenderer = nullptr;
};

// The path-grid walker: the follower, its destination and the chase that sets it.
EnemyMovement& AddPathMovement(eng::GameObject& o, const EnemyTemplate& t, TargetDetector& detector) {
    eng::PathFollower::Settings walk;
    walk.MaxSpeed = t.MoveSpeed;
    // Also the reach of its attack.
    walk.SlowDownDistance = t.AttackRange;
    // Half the slow-down distance, so the walker ends well inside its own reach. With an
    // AttackRange of 0.9 it starts slowing at 0.9 and counts as arrived at 0.45.
    walk.EndReachedDistance = t.AttackRange * 0.5f;
    auto& follower = o.AddComponent<eng::PathFollower>(walk);
    auto& destination = o.AddComponent<eng::PathDestination>();
    EnemyMovement::Links links;
    links.Detector = &detector;
    links.Destination = &destination;
    links.Follower = &follower;
    return o.AddComponent<EnemyMovement>(links);
}

// Builds the weapon as a child of the holder object, so it follows the hand. The new renderer is
// reported through built.
void AddMeleeWeapon(eng::GameObject& holderObject, EnemyWeaponsHolder& holder, const EnemyTemplate& t, Built& built) {
    auto& w = Child(holderObject, "Weapon");
    SetLayer(w, "EnemyWeapon");
    auto& renderer = w.AddComponent<eng::SpriteRenderer>(t.WeaponSprite, WeaponOrder);
    w.AddComponent<eng::AudioSource>();
    auto& box = w.AddComponent<eng::BoxCollider2D>(t.HitBoxSize, t.HitBoxOffset);
    box.SetIsTrigger(true);
    box.SetEnabled(false);  // open only while a swing lasts
    Weapon::Settings weapon;
    weapon.Damage = t.MeleeDamage;
    weapon.Type = WeaponType::Melee;
    weapon.WooshSounds = t.WooshSounds;
    // The weapon's links need the holder and the holder needs the weapon. The holder is therefore
    // created first with a null weapon, and this call closes the circle.
    holder.SetEnemyWeapon(&w.AddComponent<Weapon>(weapon, Weapon::Links{&renderer, &holder}));
    built.WeaponRenderer = &renderer;
}

// Builds a chain of children, pivot, gun, then fire point, so whatever turns or shifts the gun
// carries the muzzle along. Unlike the melee weapon, the gun is not given to the holder, which
// keeps its null weapon and has nothing to swing.
void AddGun(eng::GameObject& holderObject, const EnemyTemplate& t, TargetDetector& detector, Built& built) {
    auto& pivot = Child(holderObject, "GunPivot");
    auto& gun = Child(pivot, "Gun");
    SetLayer(gun, "EnemyWeapon");
    built.WeaponRenderer = &gun.AddComponent<eng::SpriteRenderer>(t.WeaponSprite, WeaponOrder);
    auto& audio = gun.AddComponent<eng::AudioSource>();
    auto& kick = gun.AddComponent<GunAnimations>(t.Recoil);
    auto& muzzle = Child(gun, "FirePoint", t.Muzzle);
    // Starts with no sprite, so nothing shows at the muzzle until one is set; the animator added
    // next to it is the one handed to the FirePoint as its flash.
    muzzle.AddComponent<eng::SpriteRenderer>(nullptr, WeaponOrder + 1);
    auto& flash = muzzle.AddComponent<eng::Animator>(&eng::Assets::Get<eng::AnimatorController>("animations/Muzzle"));
    EnemyGun::Links links;
    links.Detector = &detector;
    links.Animations = &kick;
    links.ShootingPoint = &muzzle.AddComponent<FirePoint>(t.Fire, &flash);
    links.Audio = &audio;
    // A shotgun enemy carries both components: this one knows the pattern, while EnemyGun is still
    // added below with the settings that ReadGun marked ShootWithPattern.
    if (t.Kind == EnemyKind::Shotgun) gun.AddComponent<EnemyShotgun>(t.Pattern);
    gun.AddComponent<EnemyGun>(t.GunSettings, links);
}

// What the enemy does on top of its chase and weapon.
struct BehaviourParts {
    EnemyAnimator* Animator = nullptr;
    EntityAudio* Audio = nullptr;
    TargetDetector* Detector = nullptr;
    EnemyMovement* Movement = nullptr;
    EnemyWeaponsHolder* Holder = nullptr;
};

// Called only for path walkers, after their detector, movement and holder exist, so the pointers
// in parts are set. Each case passes on just the parts its behaviour needs.
void AddBehaviour(eng::GameObject& o, const EnemyTemplate& t, const BehaviourParts& parts) {
    switch (t.Behaviour) {
        case EnemyBehaviourKind::None:
            return;
        case EnemyBehaviourKind::GoblinScout: {
            auto& obstacles = o.AddComponent<ObstacleDetector>(t.ScoutObstacles);
            o.AddComponent<GoblinScoutBehaviour>(t.Scout, GoblinScoutBehaviour::Links{&obstacles, parts.Animator});
            return;
        }
        case EnemyBehaviourKind::SnowDog: {
            // A child, so it turns with the dog and the bite lands in front of it.
            auto& mouth = Child(o, "AttackPoint", t.BitePoint);
            // Copied because the template is a shared constant asset; the player mask is filled in
            // on the copy and the template stays as it was read.
            AttackPoint::Settings bite = t.Bite;
            bite.AttackModeMask = eng::LayerMask::GetMask({"Player"});
            auto& point = mouth.AddComponent<AttackPoint>(bite);
            o.AddComponent<SnowDogBehaviour>(t.Dog, SnowDogBehaviour::Links{parts.Animator, &point, parts.Movement});
            return;
        }
        case EnemyBehaviourKind::TecnoGoblin:
            o.AddComponent<TecnoGoblinBehaviour>(
                t.Caster, TecnoGoblinBehaviour::Links{parts.Audio, parts.Detector, parts.Holder});
            return;
    }
}

// Runs on an object that is still bare. The order matters: the shared body parts come first, then
// the movement and weapon branch, and last the colouring and Enemy, which link to what the earlier
// steps made.
void BuildEnemy(eng::GameObject& o, const EnemyTemplate& t) {
    using namespace eng;
    SetLayer(o, "Enemy");
    auto& rb = o.AddComponent<Rigidbody2D>();
    // Knocks and pushes may move the body but must not spin it, or the sprite and all the children
    // would tilt with it.
    rb.SetFreezeRotation(true);
    // With radius 0.3 and a centre 0.25 above the origin, the circle reaches from 0.05 below the
    // feet to 0.55 above them.
    o.AddComponent<CircleCollider2D>(BodyRadius, BodyOffset);
    auto& body = o.AddComponent<SpriteRenderer>(t.Body, BodyOrder);
    o.AddComponent<Animator>(t.Animation);
    auto& enemyAnimator = o.AddComponent<EnemyAnimator>();
    o.AddComponent<AudioSource>();
    auto& audio = o.AddComponent<EntityAudio>(t.Sounds);
    o.AddComponent<EnemyLoot>(t.Loot);
    auto& center = Child(o, "Center", Chest);
    auto& flames = Child(o, "Burning", Chest);
    flames.AddComponent<SpriteRenderer>(SpriteLibrary::Find("enemy_flames"), EffectOrder);
    // Hidden from the start; the object is handed to DamageAnimation below as its burning effect.
    flames.SetActive(false);

    // Filled once and used by both branches, so steering and path-walking enemies sense the player
    // with the same range and layer.
    TargetDetector::Settings sensor;
    sensor.TargetDetectionRange = t.DetectionRange;
    sensor.PlayerLayer = LayerMask::GetMask({"Player"});

    Built built;
    // Stays null for contact enemies, and Enemy receives that null in its links. This agrees with
    // EnemyTemplate::Read, which marks the same kind as not Movable.
    EnemyMovement* movement = nullptr;
    if (t.Kind == EnemyKind::Contact) {
        // It chases by context steering, straight at the player round the walls, and bites on touch.
        SteeringAgentSettings steering;
        steering.Targets = sensor;
        steering.Chase.StopDistance = t.StopDistance;
        steering.Motion.MoveSpeed = t.MoveSpeed;
        AddSteeringAgent(o, steering);
        o.AddComponent<DamageCollider>(t.ContactDamage);
    } else {
        o.AddComponent<EnemyRotation>();
        auto& detector = o.AddComponent<TargetDetector>(sensor);
        movement = &AddPathMovement(o, t, detector);
        // Every walker carries a holder: it lends the enemy-bullet pool to the guns.
        auto& holderObject = Child(o, "WeaponHolder", Hand);
        WeaponHolder::Settings swing;
        swing.MaxAttackTime = t.AttackInterval;
        // Movement must already exist here, because the holder asks it each frame whether the
        // target can be attacked.
        auto& holder = holderObject.AddComponent<EnemyWeaponsHolder>(swing, EnemyWeaponsHolder::Links{nullptr, movement});
        // Unarmed enemies pass both tests and keep an empty holder, which their behaviour may
        // still link to.
        if (t.Kind == EnemyKind::Melee) {
            AddMeleeWeapon(holderObject, holder, t, built);
        } else if (t.Kind != EnemyKind::Unarmed) {
            AddGun(holderObject, t, detector, built);
        }
        AddBehaviour(o, t, BehaviourParts{&enemyAnimator, &audio, &detector, movement, &holder});
    }

    DamageAnimation::Settings colors;
    colors.BodyParts = {&body};
    // Body and weapon are coloured together. The null check keeps enemies without a weapon from
    // putting an empty entry in the list.
    if (built.WeaponRenderer) colors.BodyParts.push_back(built.WeaponRenderer);
    colors.BurningEffect = &flames;
    auto& colorAnimation = o.AddComponent<DamageAnimation>(colors);
    Enemy::Links links;
    links.ColorAnimation = &colorAnimation;
    links.Audio = &audio;
    links.CenterPoint = &center;
    links.Movement = movement;
    // Added last, since its links point at the colouring, audio, centre and movement made above.
    o.AddComponent<Enemy>(t.Unit, links);
}

void BuildBloodSplash(eng::GameObject& o) {
    o.AddComponent<eng::SpriteRenderer>(&eng::SpriteLibrary::Get("blood_splash"), EffectOrder);
    o.AddComponent<DelayDisabler>(BloodTime);
}

// Tells the bullet whether the hit object was frozen. Objects without an Enemy and enemies already
// dead give false and are left untouched.
bool FreezeEnemy(eng::GameObject& other) {
    auto* enemy = other.GetComponent<Enemy>();
    if (!enemy || enemy->IsDead()) return false;
    enemy->SetEffectOnDamage(DamageType::Ice);
    return true;
}

}  // namespace

std::vector<std::string> EnemyTemplateNames() { return eng::Assets::NamesIn(TemplatesFolder); }

eng::Prefab BossLevelEnemyPrefab(const std::string& name) {
    std::string path = std::string(TemplatesFolder) + "/" + name;
    return eng::Prefab{name, [path](eng::GameObject& o) {
                           EnemyTemplate t = eng::Assets::Get<EnemyTemplate>(path);
                           t.Unit.OnBossLevel = true;
                           BuildEnemy(o, t);
                       }};
}

void RegisterEnemyPrefabs() {
    eng::Prefabs::Register(EnemyPrefabNames::BloodSplash, BuildBloodSplash);
    for (const std::string& name : EnemyTemplateNames()) {
        std::string path = std::string(TemplatesFolder) + "/" + name;
        // The path is captured by value because the closure outlives this loop pass. The template
        // itself is looked up only when the builder runs, so registering does not read the enemy
        // files here.
        eng::Prefabs::Register(name, [path](eng::GameObject& o) { BuildEnemy(o, eng::Assets::Get<EnemyTemplate>(path)); });
    }
    // A plain assignment to one shared handler, so calling this again replaces it with the same
    // function instead of adding a second.
    FreezeBullet::FreezeHandler() = FreezeEnemy;
    RegisterTrapPrefabs();
}

void ValidateEnemyData() {
    // The results are dropped on purpose: fetching a template is what makes its Read checks run.
    // The paths are built exactly as in RegisterEnemyPrefabs, so the same assets are checked that
    // the builders later use.
    for (const std::string& name : EnemyTemplateNames())
        eng::Assets::Get<EnemyTemplate>(std::string(TemplatesFolder) + "/" + name);
    ValidateTrapData();
}

}  // namespace game
