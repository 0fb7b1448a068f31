#pragma once

namespace eng {
class GameObject;
}

namespace game {

class EffectsField;
class Molotov;
class Whip;

// The objects the active abilities use, for the player builder and tests.
struct AbilityObjects {
    Molotov* Dynamit = nullptr;
    EffectsField* FireField = nullptr;
    game::Whip* Whip = nullptr;
};

// Adds, under `parent` and switched off until cast: the dynamite with its fire field (as
// assets/effects/FireField.json describes it) and the whip with its reach and slash.
AbilityObjects BuildAbilityObjects(eng::GameObject& parent);

}  // namespace game
