#pragma once
#include "engine/di/MonoInstaller.h"
#include "game/loot/LootPool.h"
#include "game/wiring/InstallerBinding.h"

namespace loot_test {

// The level installer's part that matters to the droppers: the loot pool is the scene's single
// instance, injected into whatever drops.
class BindPool : public eng::MonoInstaller {
public:
    explicit BindPool(game::LootPool* pool) : _pool(pool) {}
    void InstallBindings(eng::Container& c) override { game::BindIfLinked(c, _pool); }

private:
    game::LootPool* _pool;
};

}  // namespace loot_test
