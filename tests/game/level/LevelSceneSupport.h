#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Assets.h"
#include "engine/core/Scene.h"
#include "engine/nav/Pathfinder.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Tilemap.h"
#include "game/frame/EffectsPool.h"
#include "game/frame/EntityAudio.h"
#include "game/frame/LevelPalette.h"
#include "game/frame/LevelsConfig.h"
#include "game/frame/MapSounds.h"
#include "game/level/FloorFill.h"
#include "game/level/LevelTemplates.h"
#include "game/level/MapGenerator.h"
#include "game/level/Stone.h"
#include "game/level/TilesDrawer.h"
#include "game/loot/LootPool.h"
#include "game/loot/LootTemplates.h"
#include "support/GameTestSupport.h"

namespace leveltest {

// A cave scene as the game builds one, on a level of the test's own: fixed seed, the shipped Caves
// palette, the real stone template, pools, floor, sounds and path-finding grid.
class CaveSceneTest : public testsupport::SceneTest {
protected:
    // The templates are registered here because LoadCave fetches its prefabs by name. The level
    // list holds only the address of _level, so later changes to _level reach the generator.
    void SetUp() override {
        SceneTest::SetUp();
        game::LevelTemplates::Register();
        game::LootTemplates::Register();
        _level._levelSize = 25;
        _level.Palette = &eng::Assets::Get<game::LevelPalette>("palettes/Caves");
        _levels._levels = {&_level};
        _levels.CurrentLevel = 0;
    }

    // Loads the scene; the cave is built when it starts.
    void LoadCave(int fill = 45) {
        LoadScene([this, fill](eng::Scene& scene) {
            Effects = &scene.CreateObject("StoneEffects")
                           .AddComponent<game::EffectsPool>(eng::Prefabs::Get(game::LevelTemplates::StoneHitEffect), 10);
            Loot = &scene.CreateObject("Loot").AddComponent<game::LootPool>(
                eng::Prefabs::Get(game::LootTemplates::LootItem), 10);
            auto& floor = scene.CreateObject("Floor");
            // The tilemap is created while the settings are being put together, so it is on the
            // object before the floor component that draws to it.
            Floor = &floor.AddComponent<game::FloorFill>(game::FloorFill::Settings{&floor.AddComponent<eng::Tilemap>()});
            eng::Pathfinder::Settings nav;
            // Only objects on the Walls layer block paths.
            nav.ObstacleMask = eng::LayerMask::GetMask({"Walls"});
            Nav = &scene.CreateObject("Pathfinder").AddComponent<eng::Pathfinder>(nav);
            auto& mapObject = scene.CreateObject("Map");
            Drawer = &mapObject.AddComponent<game::TilesDrawer>();
            mapObject.AddComponent<eng::AudioSource>();
            game::EntityAudio::Settings stoneSounds;
            stoneSounds.DeathSounds = {&eng::ClipLibrary::Shared().Get("stone_break")};
            Audio = &mapObject.AddComponent<game::EntityAudio>(stoneSounds);
            Sounds = &mapObject.AddComponent<game::MapSounds>();
            game::MapGenerator::Settings cave;
            cave.Levels = &_levels;
            cave.RandomFillPercent = fill;
            // The links are gathered last, since the drawer, floor, effects pool and pathfinder
            // must exist before the generator receives them.
            game::MapGenerator::Links links;
            links.Drawer = Drawer;
            links.Floor = Floor;
            links.StonePrefab = eng::Prefabs::Get(game::LevelTemplates::Stone);
            links.StoneEffectsPool = Effects;
            links.Pathfinder = Nav;
            Map = &mapObject.AddComponent<game::MapGenerator>(cave, links);
            // The loot pool is bound as the level installer binds it.
            scene.GetContainer().BindInstance<game::LootPool>(*Loot);
        });
        // Counting starts after LoadScene has returned, so the scan made during the load is left
        // out and a test sees only those it causes.
        Scans = 0;
        Nav->Scanned.Add([this] { ++Scans; });
    }

    // A breakable stone with floor on at least one side: one the pickaxe can reach.
    game::Stone* ReachableStone(int skip = 0) const {
        const game::MapGrid& grid = Map->Map();
        for (game::Coord c : Map->StoneCells()) {
            // Unbreakable cells are passed over before the neighbours are read.
            if (Map->IsUnbreakableCell(c.tileX, c.tileY)) continue;
            // Only the four straight neighbours count; floor touching at a corner does not make a
            // stone reachable.
            bool open = grid(c.tileX + 1, c.tileY) == 0 || grid(c.tileX - 1, c.tileY) == 0 ||
                        grid(c.tileX, c.tileY + 1) == 0 || grid(c.tileX, c.tileY - 1) == 0;
            // The skip count falls only for open stones, because the right side is evaluated only
            // when open is true. With skip = 2 the third open stone is returned.
            if (open && skip-- == 0) return Map->StoneAt(c.tileX, c.tileY);
        }
        // Reached when the cave has no more than skip open stones, so callers must be ready for
        // null.
        return nullptr;
    }

    // Effects at rest stay in the pool switched off, so the active ones are those playing now.
    int ActiveEffects() const {
        int n = 0;
        for (auto* o : Effects->Pool()) n += o->ActiveSelf();
        return n;
    }

    // Declared before _levels, which points to it, and therefore destroyed after it.
    game::LevelSettings _level;
    game::LevelsConfig _levels;
    game::EffectsPool* Effects = nullptr;
    game::LootPool* Loot = nullptr;
    game::FloorFill* Floor = nullptr;
    eng::Pathfinder* Nav = nullptr;
    game::TilesDrawer* Drawer = nullptr;
    game::EntityAudio* Audio = nullptr;
    game::MapSounds* Sounds = nullptr;
    game::MapGenerator* Map = nullptr;
    int Scans = 0;  // pathfinder scans after the load itself
};

}  // namespace leveltest
