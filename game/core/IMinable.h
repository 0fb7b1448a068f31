#pragma once

namespace game {

// What the pickaxe breaks: stones and the tutorial's crystal.
class IMinable {
public:
    virtual ~IMinable() = default;
    virtual void TakeDamage(int damage) = 0;
    virtual void Invulnerability() = 0;
};

}  // namespace game
