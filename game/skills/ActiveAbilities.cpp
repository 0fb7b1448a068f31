#include "game/skills/ActiveAbilities.h"

#include "game/player/Player.h"
#include "game/skills/ActiveAbility.h"

namespace game {

const ActiveAbility* ActiveAbilities::Ability() const {
    const PlayerData* data = _settings.Player ? _settings.Player->RunData() : nullptr;
    return data ? data->Ability : nullptr;
}

int ActiveAbilities::ReloadValue() const {
    const ActiveAbility* ability = Ability();
    return ability ? ability->Charge : DefaultReloadValue;
}

void ActiveAbilities::Start() {
    if (HasAbility()) SetReloadProgress(ReloadValue());
}

void ActiveAbilities::UseAbility() {
    const ActiveAbility* ability = Ability();
    if (!ability || _reloadProgress < ReloadValue()) return;
    SetReloadProgress(0);
    Invoke(ability->MethodName, 0);
}

}  // namespace game
