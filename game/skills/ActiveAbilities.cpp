/*
 * Holds the charge of the character's active ability and starts the ability by name once the
 * charge is full. The ability comes from the run data and is looked up anew on each use, so a
 * change of data takes effect at once. Changes of the charge pass through SetReloadProgress, which
 * clamps, logs and tells the listeners. UseAbility spends the charge and invokes one of the
 * methods in the table, which switches on the dynamite or the whip.
 */
#include "game/skills/ActiveAbilities.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/player/Player.h"
#include "game/skills/ActiveAbility.h"
#include "game/weapons/Molotov.h"
#include "game/weapons/Whip.h"

namespace game {

namespace {

eng::Transform& Root(eng::Transform& t) {
    eng::Transform* top = &t;
    while (top->Parent()) top = top->Parent();
    return *top;
}

}  // namespace

ActiveAbilities::ActiveAbilities(Settings settings)
    : _settings(settings), _dynamit(settings.Dynamit), _whip(settings.Whip) {}

// One table serves all instances. Its names must match what AbilityName returns, so a new ability
// needs an entry here as well as a method.
const eng::MethodTableBase* ActiveAbilities::Methods() const {
    static const eng::MethodTable<ActiveAbilities> table{{"MinerAbility", &ActiveAbilities::MinerAbility},
                                                         {"ScavengerAbility", &ActiveAbilities::ScavengerAbility},
                                                         {"CowboyAbility", &ActiveAbilities::CowboyAbility}};
    return &table;
}

// A set player takes precedence: if its run data is null the result is null, and the settings' own
// RunData is not consulted.
const ActiveAbility* ActiveAbilities::Ability() const {
    const PlayerData* data = _settings.Player ? _settings.Player->RunData() : _settings.RunData;
    return data ? data->Ability : nullptr;
}

int ActiveAbilities::ReloadValue() const {
    const ActiveAbility* ability = Ability();
    return ability ? ability->ReloadValue() : DefaultReloadValue;
}

// With a maximum of 5, a value of 7 is stored as 5 and -1 as 0. Without an ability nothing
// changes. Listeners are told even when the number stays the same, so a display can be refreshed
// by setting it again.
void ActiveAbilities::SetReloadProgress(int value) {
    const ActiveAbility* ability = Ability();
    if (!ability) return;
    const int max = ReloadValue();
    const int before = _reloadProgress;
    _reloadProgress = std::clamp(value, 0, max);
    // The charge in the log, so that a run without a screen can be followed.
    if (_reloadProgress != before)
        eng::Log::Info("ability charge " + std::to_string(_reloadProgress) + "/" + std::to_string(max));
    // Logged only on the step that fills the charge: 4 to 5 of 5 reports it, 5 to 5 does not.
    if (before < max && _reloadProgress == max) eng::Log::Info("ability " + ability->AbilityName() + " charged");
    if (ReloadProgressChanged.HasListeners()) ReloadProgressChanged.Raise(_reloadProgress, max);
}

void ActiveAbilities::Start() {
    // The character begins with a full charge, so the ability can be used at once.
    if (HasAbility()) SetReloadProgress(ReloadValue());
}

void ActiveAbilities::UseAbility() {
    const ActiveAbility* ability = Ability();
    if (!ability || _reloadProgress < ReloadValue()) return;
    // Spent before the ability is invoked, so a second call right after finds the charge at 0.
    SetReloadProgress(0);
    eng::Log::Info("ability " + ability->AbilityName());
    // An unknown name leaves the engine's message; the charge is spent all the same.
    Invoke(ability->AbilityName(), 0);
}

void ActiveAbilities::MinerAbility() { ThrowDynamit(); }

void ActiveAbilities::ScavengerAbility() { ThrowDynamit(); }

void ActiveAbilities::ThrowDynamit() {
    Molotov* dynamit = _dynamit.Get();
    if (!dynamit) {
        eng::Log::Error("the player has no dynamite to throw");
        return;
    }
    // Switched on first, so that the throw acts on an active object.
    dynamit->GetGameObject().SetActive(true);
    // The whole character throws: the dynamite never goes off on any part of it.
    dynamit->Throw(Root(GetTransform()), GetTransform().Right());
}

void ActiveAbilities::CowboyAbility() {
    game::Whip* whip = _whip.Get();
    if (!whip) {
        eng::Log::Error("the player has no whip to swing");
        return;
    }
    // No swing is called here; switching the object on is all this method does to start it.
    whip->GetGameObject().SetActive(true);
}

}  // namespace game
