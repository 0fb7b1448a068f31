#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

class LevelTransition;

// An arrow around the player that points at the level's exit once it has appeared; hidden close to it.
// Its object stays inactive until the exit is shown.
class HolePointer : public eng::Component {
public:
    struct Settings {
        bool UseHolePointer = true;
        float ShowHoleThreshold = 4;
        eng::GameObject* HolePointerGFX = nullptr;  // the arrow graphic
    };

    HolePointer() = default;
    explicit HolePointer(Settings settings);

    void Construct(LevelTransition* hole);

    bool HasHole() const { return static_cast<bool>(_hole); }

protected:
    void Update() override;

private:
    bool _useHolePointer = true;
    float _showHoleThreshold = 4;
    eng::Ref<eng::GameObject> _holePointerGFX;
    eng::Ref<eng::GameObject> _hole;
};

}  // namespace game
