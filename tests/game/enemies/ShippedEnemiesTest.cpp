#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "engine/audio/ClipLibrary.h"
#include "engine/core/Assets.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/core/Prefab.h"
#include "engine/physics/LayerMask.h"
#include "game/enemies/EnemyPrefabs.h"
#include "game/level/LevelTemplates.h"
#include "game/enemies/EnemyTemplate.h"
#include "game/frame/LevelsConfig.h"
#include "game/weapons/WeaponPrefabs.h"

namespace {

std::string KindName(game::EnemyKind kind) {
    switch (kind) {
        case game::EnemyKind::Melee: return "Melee";
        case game::EnemyKind::Gun: return "Gun";
        case game::EnemyKind::Shotgun: return "Shotgun";
        case game::EnemyKind::Contact: return "Contact";
        case game::EnemyKind::Unarmed: return "Unarmed";
    }
    return "";
}

TEST(ShippedEnemies, EveryCaveLevelListsItsOwnLocationsKindsWithCountsThatCanPlaceEnemies) {
    game::RegisterWeaponPrefabs();
    game::RegisterEnemyPrefabs();
    game::LevelTemplates::Register();  // the decorations and barrels the levels name
    game::ValidateEnemyData();
    const auto& levels = game::LevelsConfig::Default().Levels();
    int caveLevels = 0;
    for (const game::LevelSettings* level : levels) {
        EXPECT_NO_THROW(level->CheckTemplates()) << level->_file;
        EXPECT_EQ(level->_minEnemiesCount.size(), level->Enemies().size()) << level->_file;
        if (level->LevelBuildId() != 2 && level->LevelBuildId() != 8) continue;
        ++caveLevels;
        const std::string location = level->LevelType == game::LevelType::Snow ? "Frost" : "Cave";
        std::set<std::string> kinds;
        bool canPlace = false;
        for (size_t i = 0; i < level->Enemies().size(); ++i) {
            const std::string& name = level->Enemies()[i].Name;
            EXPECT_EQ(name.rfind(location, 0), 0u) << level->_file << " names " << name;
            const auto& enemy = eng::Assets::Get<game::EnemyTemplate>("enemies/" + name);
            // The behaviour enemies come on top of the four plain kinds.
            if (enemy.Behaviour == game::EnemyBehaviourKind::None) kinds.insert(KindName(enemy.Kind));
            canPlace = canPlace || level->LargestEnemiesCount(static_cast<int>(i)) > 0;
        }
        EXPECT_EQ(kinds, (std::set<std::string>{"Contact", "Gun", "Melee", "Shotgun"})) << level->_file;
        EXPECT_TRUE(canPlace) << level->_file;
        EXPECT_GT(level->MinEnemiesOnMap(), 0) << level->_file;
    }
    EXPECT_EQ(caveLevels, 12);
}

// Goblins in the caves, dogs in the snow: every snow level holds at least one dog per group.
TEST(ShippedEnemies, TheBehaviourEnemiesLiveInTheirLocationsAndEverySnowCaveHasItsDogs) {
    game::RegisterWeaponPrefabs();
    game::RegisterEnemyPrefabs();
    std::map<std::string, std::set<game::EnemyBehaviourKind>> found;
    for (const game::LevelSettings* level : game::LevelsConfig::Default().Levels()) {
        if (level->LevelBuildId() != 2 && level->LevelBuildId() != 8) continue;
        const std::string location = level->LevelType == game::LevelType::Snow ? "Frost" : "Cave";
        bool dogs = false;
        for (size_t i = 0; i < level->Enemies().size(); ++i) {
            const auto& enemy = eng::Assets::Get<game::EnemyTemplate>("enemies/" + level->Enemies()[i].Name);
            if (enemy.Behaviour == game::EnemyBehaviourKind::None) continue;
            found[location].insert(enemy.Behaviour);
            if (enemy.Behaviour == game::EnemyBehaviourKind::SnowDog)
                dogs = level->_minEnemiesCount[i] >= 1;
        }
        if (location == "Frost") {
            EXPECT_TRUE(dogs) << level->_file;
        }
    }
    EXPECT_EQ(found["Cave"], (std::set{game::EnemyBehaviourKind::GoblinScout, game::EnemyBehaviourKind::TecnoGoblin}));
    EXPECT_EQ(found["Frost"], (std::set{game::EnemyBehaviourKind::SnowDog}));
}

// Broken designer data stops the start with the file and the field.
TEST(ShippedEnemies, ABrokenTemplateOrLevelNamesItsFileAndField) {
    game::RegisterEnemyPrefabs();
    struct Case {
        const char* File;
        const char* Json;
        const char* Field;
    };
    const Case cases[] = {
        {"enemies/BadKind", R"({"Kind": "Dragon", "Body": "CaveBrute_idle", "Animation": "animations/enemies/CaveBrute"})",
         "Kind"},
        {"enemies/BadBody", R"({"Kind": "Contact", "Body": "nothing", "Animation": "animations/enemies/CaveSlime"})",
         "Body"},
        {"enemies/NoPattern",
         R"({"Kind": "Shotgun", "Body": "CaveShaman_idle", "Animation": "animations/enemies/CaveShaman",
             "HitSounds": ["enemy_hit"], "DeathSounds": ["enemy_death"],
             "Gun": {"Sprite": "enemy_staff", "GunSounds": ["enemy_blast"]}})",
         "Gun.Pattern"},
        {"enemies/NoSounds",
         R"({"Kind": "Contact", "Body": "CaveSlime_idle", "Animation": "animations/enemies/CaveSlime",
             "HitSounds": [], "DeathSounds": ["slime_death"], "Contact": {}})",
         "HitSounds"},
        // A caster picks a spell by index at every cast: an empty list is refused here.
        {"enemies/NoSpells",
         R"({"Kind": "Unarmed", "Body": "CaveTecnoGoblin_idle", "Animation": "animations/enemies/CaveTecnoGoblin",
             "HitSounds": ["enemy_hit"], "DeathSounds": ["enemy_death"],
             "Behaviour": {"Kind": "TecnoGoblin", "SkillNames": [], "CastSound": "cast"}})",
         "Behaviour.SkillNames"},
        {"enemies/UnknownSpell",
         R"({"Kind": "Unarmed", "Body": "CaveTecnoGoblin_idle", "Animation": "animations/enemies/CaveTecnoGoblin",
             "HitSounds": ["enemy_hit"], "DeathSounds": ["enemy_death"],
             "Behaviour": {"Kind": "TecnoGoblin", "SkillNames": ["RoundAttack", "Fireball"], "CastSound": "cast"}})",
         "Behaviour.SkillNames[1]"},
        {"enemies/SlowerThanItsPause",
         R"({"Kind": "Unarmed", "Body": "CaveTecnoGoblin_idle", "Animation": "animations/enemies/CaveTecnoGoblin",
             "HitSounds": ["enemy_hit"], "DeathSounds": ["enemy_death"],
             "Behaviour": {"Kind": "TecnoGoblin", "MinAttackSpeed": 4, "MaxAttackSpeed": 3, "CastSound": "cast"}})",
         "Behaviour.MaxAttackSpeed"},
        {"enemies/UnarmedAndIdle",
         R"({"Kind": "Unarmed", "Body": "FrostSnowDog_idle", "Animation": "animations/enemies/FrostSnowDog",
             "HitSounds": ["dog_hit"], "DeathSounds": ["dog_death"]})",
         "Behaviour"},
        {"enemies/RollingSlime",
         R"({"Kind": "Contact", "Body": "CaveSlime_idle", "Animation": "animations/enemies/CaveSlime",
             "HitSounds": ["slime_hit"], "DeathSounds": ["slime_death"], "Contact": {},
             "Behaviour": {"Kind": "GoblinScout", "ObstacleLayers": ["Player"]}})",
         "Behaviour"},
        {"enemies/NoSuchLayer",
         R"({"Kind": "Melee", "Body": "CaveGoblinScout_idle", "Animation": "animations/enemies/CaveGoblinScout",
             "HitSounds": ["enemy_hit"], "DeathSounds": ["enemy_death"],
             "Melee": {"Sprite": "enemy_dagger", "WooshSounds": ["woosh"]},
             "Behaviour": {"Kind": "GoblinScout", "ObstacleLayers": ["Player", "Lava"]}})",
         "Behaviour.ObstacleLayers[1]"},
        {"enemies/BiteOfNothing",
         R"({"Kind": "Unarmed", "Body": "FrostSnowDog_idle", "Animation": "animations/enemies/FrostSnowDog",
             "HitSounds": ["dog_hit"], "DeathSounds": ["dog_death"],
             "Behaviour": {"Kind": "SnowDog", "AttackRadius": 0}})",
         "Behaviour.AttackRadius"},
    };
    const auto dir = std::filesystem::temp_directory_path() / "cavebound-enemy-data-test";
    std::filesystem::create_directories(dir / "enemies");
    std::filesystem::create_directories(dir / "levels");
    // The shipped sprites, clips and layers are read before the data moves to the test's folder.
    eng::SpriteLibrary::Get("CaveBrute_idle");
    eng::ClipLibrary::Shared().Get("enemy_hit");
    eng::LayerMask::NameToLayer("Player");
    const auto root = eng::Assets::Root();
    std::filesystem::copy(root / "animations", dir / "animations", std::filesystem::copy_options::recursive |
                                                                     std::filesystem::copy_options::skip_existing);
    std::filesystem::copy(root / "palettes", dir / "palettes", std::filesystem::copy_options::recursive |
                                                                   std::filesystem::copy_options::skip_existing);
    for (const Case& c : cases) std::ofstream(dir / (std::string(c.File) + ".json")) << c.Json;
    // Levels with everything a level needs, but for the kinds they name.
    const std::string level = R"("Palette": "palettes/Caves", "Theme": "theme_caves", "_levelBuildId": 2,
        "_decorations": [], "_decorationSpawnChance": [], )";
    std::ofstream(dir / "levels/Odd.json") << "{" + level + R"("_enemies": ["CaveBrute", "NoSuchEnemy"],
        "_minEnemiesCount": [1, 1], "_maxEnemiesCount": [2, 2]})";
    std::ofstream(dir / "levels/OddTraps.json") << "{" + level + R"("_enemies": [], "_minEnemiesCount": [], "_maxEnemiesCount": [],
        "_traps": [{"Template": "SpikeTrap", "Count": 1, "On": "Floor"}, {"Template": "Catapult", "Count": 1, "On": "Wall"}]})";
    eng::Assets::SetRoot(dir);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.File);
        try {
            eng::Assets::Get<game::EnemyTemplate>(c.File);
            ADD_FAILURE() << "it loaded";
        } catch (const eng::AssetError& e) {
            EXPECT_EQ(e.File, std::string(c.File) + ".json");
            EXPECT_EQ(e.Field, c.Field) << e.what();
        }
    }
    const auto& odd = eng::Assets::Get<game::LevelSettings>("levels/Odd");
    try {
        odd.CheckTemplates();
        ADD_FAILURE() << "an unknown enemy passed";
    } catch (const eng::AssetError& e) {
        EXPECT_EQ(e.File, "levels/Odd.json");
        EXPECT_EQ(e.Field, "_enemies[1]");
    }
    try {
        eng::Assets::Get<game::LevelSettings>("levels/OddTraps").CheckTemplates();
        ADD_FAILURE() << "an unknown trap passed";
    } catch (const eng::AssetError& e) {
        EXPECT_EQ(e.Field, "_traps[1].Template");
    }
    eng::Assets::SetRoot(root);
    std::filesystem::remove_all(dir);
}

}  // namespace
