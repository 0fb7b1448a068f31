#pragma once
#include <string>

#include "game/scenes/CompanionObjects.h"
#include "game/weapons/WeaponPrefabs.h"

namespace eng {
class GameObject;
class Rigidbody2D;
class Scene;
class Vignette;
}  // namespace eng

namespace game {

class ActiveAbilities;
class BulletsPool;
class CreditsFloatingPanel;
class EffectsPool;
class Crosshair;
class FollowCamera;
class GunFieldOfView;
class HolePointer;
class Inventory;
class Player;
class PlayerData;
class PlayerHealth;
class PlayerInput;
class PlayerInstaller;
class PlayerMovement;
class PlayersMoney;
class PlayerWeaponHolder;

// What a level's player is made of, for the scene builder that links the rest of the level to it.
struct PlayerObjects {
    eng::GameObject* Root = nullptr;
    game::Player* Player = nullptr;
    game::PlayerHealth* Health = nullptr;
    game::PlayerInput* Input = nullptr;
    game::PlayerMovement* Movement = nullptr;
    game::PlayersMoney* Money = nullptr;
    game::Inventory* Inventory = nullptr;
    game::PlayerWeaponHolder* WeaponHolder = nullptr;
    game::GunFieldOfView* EnemySensor = nullptr;
    game::GunFieldOfView* StonesSensor = nullptr;
    game::HolePointer* HolePointer = nullptr;
    game::FollowCamera* FollowCamera = nullptr;
    game::Crosshair* Crosshair = nullptr;
    game::ActiveAbilities* Abilities = nullptr;
    eng::Vignette* Volume = nullptr;
    game::PlayerInstaller* Installer = nullptr;
    CompanionObjects Companions;
};

struct PlayerBuildSettings {
    // The object that becomes the player (the cave's start point, which the cave places); null makes one.
    eng::GameObject* Root = nullptr;
    // The run data; null takes the shared run-data asset.
    PlayerData* RunData = nullptr;
    bool LoadWeapons = true;
    // The weapon template put into slot 0; an unregistered name leaves the slot to AddPickaxe.
    std::string PickaxePrefab = WeaponPrefabNames::Pickaxe;
    // False: the pickaxe is made but waits, switched off, for AddPickaxe (the tutorial's player).
    bool PickaxeInSlot = true;
    // The player's bullets; may be set later with Inventory::SetArrowsPool.
    BulletsPool* ArrowsPool = nullptr;
    // The explosions of the exploding-bullets perk; null: the perk's bullets do not explode.
    EffectsPool* ExplosionsPool = nullptr;
    // The counter that floats up when a credit is picked up; null: none.
    CreditsFloatingPanel* FloatingCredits = nullptr;
};

constexpr float PlayerBodyRadius = 0.3f;

// The character's physical body on `root`: a rigid body that does not turn and a round collider that
// slides along walls (the movement sets its velocity every physics step).
eng::Rigidbody2D& AddPlayerBody(eng::GameObject& root);

// Adds the player of a level scene: the character with its movement, hit points, money, inventory,
// weapon holder and sensors; the arrow to the exit; the three cameras and their director; the hit
// vignette; the companions its skills and hits call; and the player installer, which binds them all.
// The player stands at the origin until the cave places it.
PlayerObjects BuildPlayer(eng::Scene& scene, const PlayerBuildSettings& settings = {});

}  // namespace game
