#pragma once
#include "engine/core/Component.h"

namespace game {

class SaveManager;

// Loads the weapons' save file when the hub starts, through the save manager of its own object.
class WeaponsLoader : public eng::Component {
protected:
    void Start() override;
};

}  // namespace game
