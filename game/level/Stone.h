#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/core/IMinable.h"
#include "game/level/Coord.h"
#include "game/loot/LootPool.h"
#include "game/player/PlayerWeaponHolder.h"
#include "game/player/PlayersMoney.h"

namespace eng {
class SpriteRenderer;
struct Sprite;
}  // namespace eng

namespace game {

class EffectsPool;
class LevelPalette;
class MapGenerator;
class SpritesRandomizer;

// One mineable wall cell: hit points, a short invulnerable window after each counted hit, a wall
// sprite picked from its neighbours, an optional shadow and sometimes a crystal worth a credit.
// Tens of thousands stand in a big cave, so a stone has no per-frame work at all.
class Stone : public eng::Component, public IMinable {
public:
    struct Settings {
        int MaxHp = 3;
        int MinAddBullets = 0;  // kept for designers; nothing reads them
        int MaxAddBullets = 3;
        float InvulnerableTime = 0.5f;
        bool RedrawTiles = true;
        // The look of the shadow and crystal children a stone makes for itself when it needs them.
        eng::Vector2 ShadowOffset{0, -0.3f};
        eng::Color ShadowColor{0, 0, 0, 0.35f};
        int ShadowOrder = -50;
        int CrystalOrder = 1;
        // The still picture the shadow and crystal are painted into (the floor's).
        int BatchOrder = -100;
    };
    // Children built with the stone; when absent the stone makes them the first time it needs them,
    // so that the many stones deep in the rock stay one object each.
    struct Links {
        eng::SpriteRenderer* Shadow = nullptr;        // the shadow child's drawer
        SpritesRandomizer* CrystallSprite = nullptr;  // on the crystal child; active = has a crystal
    };

    Stone() : Stone(Settings{}, Links{}) {}
    Stone(Settings settings, Links links);

    // Raised first when the stone breaks (designer hooks such as StoneOfRandom).
    eng::Event<> Destroyed;

    // The player's services may be missing (a level without a player yet): their parts are skipped.
    void Construct(PlayerWeaponHolder* weaponHolder, PlayersMoney* playersMoney, LootPool* lootPool);
    void Initialize(EffectsPool* particlesPool, Coord position, MapGenerator* map, bool hasCrystall,
                    const LevelPalette* palette);

    void SetTile(const eng::Sprite* tile, bool receiveShadow) { ChangeTile(tile, receiveShadow); }
    void SetTile(const eng::Sprite* tile, bool receiveShadow, bool onBorder);
    // The shadow is switched on with the same sprite when asked, never switched off.
    void ChangeTile(const eng::Sprite* tile, bool receiveShadow);

    void TakeDamage(int damage) override;
    void Invulnerability() override;

    Coord MapPosition() const { return _mapPosition; }
    bool IsInvulnerable() const { return _isInvulnerable; }
    // Making the stone invulnerable takes its crystal away for good.
    void SetIsInvulnerable(bool value);
    bool HasCrystall() const;
    int Hp() const { return _hp; }
    int MaxHp() const { return _settings.MaxHp; }
    const eng::Sprite* Tile() const;
    bool ShadowShown() const;
    bool RedrawTiles() const { return _settings.RedrawTiles; }

protected:
    void Awake() override;

private:
    eng::Routine InvulnerabilityRoutine();
    void Break();
    eng::SpriteRenderer& Shadow();
    SpritesRandomizer& Crystal();

    Settings _settings;
    eng::SpriteRenderer* _shadow;  // children live and die with the stone
    SpritesRandomizer* _crystallSprite;
    EffectsPool* _effectsPool = nullptr;
    eng::WaitSeconds _invulnerableDelay;
    bool _isInvulnerable = false;
    bool _broken = false;
    int _hp = 0;
    eng::SpriteRenderer* _renderer = nullptr;
    Coord _mapPosition;
    MapGenerator* _map = nullptr;  // a scene service: outlives every stone
    PlayerWeaponHolder* _weaponHolder = nullptr;
    PlayersMoney* _playersMoney = nullptr;
    LootPool* _lootPool = nullptr;
};

}  // namespace game
