#pragma once
#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

class ActiveAbility;
class Player;

// The character's active abilities. For now the charge that damage dealt to enemies fills, and the
// cast of a full charge, which calls the ability's method by name.
class ActiveAbilities : public eng::Component {
public:
    // The charge a cast needs, in damage points, when no ability says otherwise.
    static constexpr int DefaultReloadValue = 10;

    struct Settings {
        game::Player* Player = nullptr;  // on the same object; its run data names the ability
    };

    ActiveAbilities() = default;
    explicit ActiveAbilities(Settings settings) : _settings(settings) {}

    // (progress, max), on every change of the charge.
    eng::Event<int, int> ReloadProgressChanged;

    int ReloadProgress() const { return _reloadProgress; }
    // Clamped to 0..ReloadValue.
    void SetReloadProgress(int value) {
        _reloadProgress = std::clamp(value, 0, ReloadValue());
        if (ReloadProgressChanged.HasListeners()) ReloadProgressChanged.Raise(_reloadProgress, ReloadValue());
    }
    int ReloadValue() const;

    bool HasAbility() const { return Ability() != nullptr; }
    // The character's ability, or null.
    const ActiveAbility* Ability() const;
    // With an ability and a full charge: the charge goes to 0, then the ability's method is called.
    void UseAbility();

protected:
    // Every level starts with a full charge.
    void Start() override;

private:
    Settings _settings;
    int _reloadProgress = 0;
};

}  // namespace game
