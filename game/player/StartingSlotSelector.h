#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

class Inventory;

// Selects a weapon slot a moment after the level starts, once every carried gun is in: slot 1, or the
// pickaxe when no gun is carried, so a level without a slot picker still attacks and mines.
class StartingSlotSelector : public eng::Component {
public:
    static constexpr float Delay = 0.25f;

    void Construct(Inventory& inventory) { _inventory = &inventory; }

protected:
    void Start() override;

private:
    eng::Routine SelectLater();
    Inventory* _inventory = nullptr;
};

}  // namespace game
