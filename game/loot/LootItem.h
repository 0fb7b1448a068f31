#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/loot/LootType.h"

namespace eng {
class Collider2D;
class GameObject;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
class Tween;
struct Sprite;
}  // namespace eng

namespace game {

class MagnetZone;

// A pooled pickup: health, ammunition, a coin or a credit. Handed out by the loot pool, it shows the
// icon of its kind and bounces out to a spot near where it was dropped; a coin also flies to the
// player while the player is within its magnet zone. The player's interaction zone takes it.
class LootItem : public eng::Component {
public:
    struct Settings {
        const eng::Sprite* HealIcon = nullptr;
        const eng::Sprite* AmmoIcon = nullptr;
        const eng::Sprite* MoneyIcon = nullptr;
        const eng::Sprite* CreditIcon = nullptr;
        float SpawnOffset = 1.25f;         // largest offset per axis of the landing spot
        float DropAnimationLength = 0.5f;  // seconds of the bounce
        float MagnetSpeed = 25;            // pull factor of the coin magnet
        MagnetZone* Magnet = nullptr;      // on a child object, switched on for coins only
    };

    LootItem() : LootItem(Settings{}) {}
    explicit LootItem(Settings settings) : _settings(settings) {}

    // Called by the pool after it switched the item on at (x, y).
    virtual void InitLootItem(LootType lootType, float x, float y);
    LootType Type() const { return _lootType; }

    // The magnet's handlers: pull towards the player, and stop where the item is.
    void OnMagnetizeStart(eng::Transform& target);
    void OnStopMagnetize();
    bool IsMagnetized() const { return IsRunning(_magnetRoutine); }
    // The last landing offset from the drop point.
    eng::Vector2 Offset() const { return _offset; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;

private:
    eng::Routine Magnetize(eng::Ref<eng::GameObject> target);
    void DisarmMagnet();
    const eng::Sprite* IconOf(LootType type) const;

    Settings _settings;
    LootType _lootType = LootType::Heal;
    eng::Ref<MagnetZone> _magnet;
    eng::Ref<eng::SpriteRenderer> _itemRenderer;
    eng::Ref<eng::Rigidbody2D> _rb;
    eng::Ref<eng::Tween> _drop;
    eng::Vector2 _offset{};
    eng::RoutineHandle _magnetRoutine;
    eng::Connection _startMagnet;
    eng::Connection _stopMagnet;
};

}  // namespace game
