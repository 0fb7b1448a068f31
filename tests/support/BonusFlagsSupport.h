#pragma once
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "game/core/BonusFlags.h"

namespace testsupport {

// The skill flags of the level that `part` belongs to (the player installer makes them).
inline game::BonusFlags& BonusFlagsOf(const eng::Component& part) {
    return part.GetScene().GetContainer().Resolve<game::BonusFlags>();
}

}  // namespace testsupport
