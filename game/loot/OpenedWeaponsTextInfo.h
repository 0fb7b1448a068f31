#pragma once
#include "engine/core/Component.h"

namespace game {

class WeaponsItemsDatabase;

// A debug label listing the unlocked weapons, one record name a line; it fills the text label on its
// own object once, when it starts.
class OpenedWeaponsTextInfo : public eng::Component {
public:
    struct Settings {
        WeaponsItemsDatabase* Db = nullptr;  // null: the shipped database
    };

    OpenedWeaponsTextInfo() = default;
    explicit OpenedWeaponsTextInfo(Settings settings) : _settings(settings) {}

protected:
    void Start() override;

private:
    Settings _settings;
};

}  // namespace game
