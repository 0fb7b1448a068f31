#pragma once
#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

// The character's active abilities. For now only the charge that damage dealt to enemies fills.
class ActiveAbilities : public eng::Component {
public:
    // The charge a cast needs, in damage points.
    static constexpr int DefaultReloadValue = 10;

    // (progress, max), on every change of the charge.
    eng::Event<int, int> ReloadProgressChanged;

    int ReloadProgress() const { return _reloadProgress; }
    // Clamped to 0..ReloadValue.
    void SetReloadProgress(int value) {
        _reloadProgress = std::clamp(value, 0, ReloadValue());
        if (ReloadProgressChanged.HasListeners()) ReloadProgressChanged.Raise(_reloadProgress, ReloadValue());
    }
    int ReloadValue() const { return DefaultReloadValue; }

private:
    int _reloadProgress = 0;
};

}  // namespace game
