#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"

namespace game {

class ActiveAbility;
class Molotov;
class Player;
class PlayerData;
class Whip;

// The character's active ability: the charge that damage dealt to enemies and bosses fills, and the
// cast of a full charge, which calls the ability's method by name: the dynamite throw or the whip.
class ActiveAbilities : public eng::Component {
public:
    // The charge a cast needs, in damage points, when no ability says otherwise.
    static constexpr int DefaultReloadValue = 10;

    struct Settings {
        game::Player* Player = nullptr;  // its run data names the ability
        PlayerData* RunData = nullptr;   // without a player (tests, tools): the run data to read
        Molotov* Dynamit = nullptr;      // the dynamite, inactive until thrown
        game::Whip* Whip = nullptr;      // the whip, inactive until swung
    };

    ActiveAbilities() = default;
    explicit ActiveAbilities(Settings settings);

    // (progress, max), on every change of the charge.
    eng::Event<int, int> ReloadProgressChanged;

    int ReloadProgress() const { return _reloadProgress; }
    // Ignored without an ability; otherwise clamped to 0..ReloadValue and raised.
    void SetReloadProgress(int value);
    int ReloadValue() const;

    bool HasAbility() const { return Ability() != nullptr; }
    // The character's ability, or null.
    const ActiveAbility* Ability() const;
    // With an ability and a full charge: the charge goes to 0, then the ability's method is called.
    void UseAbility();

    // The abilities, called by name only.
    void MinerAbility();
    void ScavengerAbility();
    void CowboyAbility();

    const eng::MethodTableBase* Methods() const override;

protected:
    // Every level starts with a full charge.
    void Start() override;

private:
    void ThrowDynamit();

    Settings _settings;
    eng::Ref<Molotov> _dynamit;
    eng::Ref<game::Whip> _whip;
    int _reloadProgress = 0;
};

}  // namespace game
