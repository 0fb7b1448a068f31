#include "game/GameAssets.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/AssetCatalog.h"
#include "engine/core/SceneManager.h"
#include "engine/loc/Localization.h"
#include "engine/loc/TranslationSource.h"
#include "engine/loc/XmlTable.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteTextParser.h"
#include "game/bosses/DuckBossData.h"
#include "game/bosses/MarodeurBossData.h"
#include "game/core/WeaponLoot.h"
#include "game/enemies/EnemyTemplate.h"
#include "game/enemies/FerrowPattern.h"
#include "game/enemies/TrapTemplate.h"
#include "game/frame/LevelPalette.h"
#include "game/frame/LevelsConfig.h"
#include "game/frame/LevelsMap.h"
#include "game/frame/SafePrefs.h"
#include "game/hub/CharactersDatabase.h"
#include "game/hub/HubLayout.h"
#include "game/hub/SaveKeys.h"
#include "game/level/ArenaLayout.h"
#include "game/level/RandomStoneData.h"
#include "game/loot/MerchantStock.h"
#include "game/loot/StoreItemTemplate.h"
#include "game/loot/WeaponsItemsDatabase.h"
#include "game/player/BodyPartsManager.h"
#include "game/player/PlayerData.h"
#include "game/scenes/Scenes.h"
#include "game/skills/ActiveAbility.h"
#include "game/skills/Bonus.h"
#include "game/skills/BonusesDatabase.h"
#include "game/skills/DroidTemplate.h"
#include "game/skills/OrbsFieldTemplate.h"
#include "game/skills/StrangerTemplate.h"
#include "game/ui/LocalizationManager.h"
#include "game/weapons/ExplosionTemplate.h"
#include "game/weapons/FireFieldTemplate.h"
#include "game/weapons/WeaponPrefabs.h"
#include "game/weapons/WeaponTemplate.h"

namespace game {

namespace {

using eng::AssetError;

// The physics layers the game's code puts objects on or asks about by name.
constexpr const char* LayersTheGameUses[] = {"Player",   "Enemy",      "Walls",        "PlayerBullet",
                                              "EnemyBullet", "Loot",  "Obstacle",     "PlayerZone",
                                              "PlayerWeapon", "Effects", "Shield"};

void CheckLayers(const std::string& file) {
    // Loaded first because the loop asks Current() for the layers. A negative index means the name
    // is unknown; code that starts using another layer by name is covered only once that name
    // joins the array above.
    eng::PhysicsLayers::Load();
    for (const char* name : LayersTheGameUses)
        if (eng::PhysicsLayers::Current().NameToLayer(name) < 0)
            throw AssetError(file, "Layers", "no layer named \"" + std::string(name) + "\", which the game uses");
}

// The field is a path inside the record, built by the caller, so the error points at the exact
// entry to correct.
void RequireSprite(const std::string& file, const std::string& field, const std::string& name) {
    if (!eng::SpriteLibrary::Find(name)) throw AssetError(file, field, "no sprite named \"" + name + "\"");
}

void RequireScene(const std::string& file, const std::string& field, int buildIndex) {
    if (!eng::SceneManager::Instance().IsRegistered(buildIndex))
        throw AssetError(file, field, "no scene of the build has index " + std::to_string(buildIndex));
}

// One sprite sheet on its own: its format, and at least one sprite in it.
void ReadSpriteSheet(const std::string& file) {
    size_t sprites = 0;
    try {
        sprites = eng::SpriteLibrary::Check(eng::Assets::ReadText(file), file);
    } catch (const eng::SpriteFormatError& e) {
        std::string problem = e.what();
        problem.erase(0, problem.find(": ") + 2);
        throw AssetError(file, "line " + std::to_string(e.Line), problem);
    }
    if (sprites == 0) throw AssetError(file, "", "defines no sprite (an empty sprite sheet)");
}

// The table on its own: its format, named by line like a sprite sheet.
void ReadTranslationTable(const std::string& file) {
    try {
        eng::XmlTable::Load(file);
    } catch (const eng::XmlTableError& e) {
        std::string problem = e.what();
        problem.erase(0, problem.find(": ") + 2);
        throw AssetError(file, e.Line > 0 ? "line " + std::to_string(e.Line) : "", problem);
    }
}

// Stops at the first frame whose sprite is missing and names it by zero-based position: the third
// frame of the first clip is "clips[0].frames[2]".
void CheckAnimationSprites(const eng::AnimatorController& controller, const std::string& file) {
    for (size_t c = 0; c < controller.Clips.size(); ++c)
        for (size_t f = 0; f < controller.Clips[c].Frames.size(); ++f)
            RequireSprite(file, "clips[" + std::to_string(c) + "].frames[" + std::to_string(f) + "]",
                          controller.Clips[c].Frames[f].SpriteName);
}

void CheckPaletteSprites(const LevelPalette& p, const std::string& file) {
    // Pairs each field's name with a pointer to its value, so an error can say "Walls._topCL" and
    // no string is copied. A new wall field in LevelPalette needs a row here to be checked.
    const std::pair<const char*, const std::string*> walls[] = {
        {"_singleTop", &p._singleTop},       {"_top", &p._top},
        {"_topCL", &p._topCL},               {"_topCR", &p._topCR},
        {"_singleBottom", &p._singleBottom}, {"_bottom", &p._bottom},
        {"_bottomCL", &p._bottomCL},         {"_bottomCR", &p._bottomCR},
        {"_leftWall", &p._leftWall},         {"_rightWall", &p._rightWall},
        {"_empty", &p._empty},               {"_single", &p._single},
        {"_leftSingle", &p._leftSingle},     {"_rightSingle", &p._rightSingle},
        {"_singleMiddle", &p._singleMiddle}, {"_singleCross", &p._singleCross}};
    // Unlike an ability's icon, an empty wall name is not skipped: it goes through the sprite
    // lookup like the others.
    for (auto& [field, name] : walls) RequireSprite(file, std::string("Walls.") + field, *name);
    // The index is added to the field name, so the second floor tile is reported as
    // "Floor._mainFloorTiles[1]". An empty list passes, as there is nothing to look up.
    auto list = [&](const std::string& field, const std::vector<std::string>& names) {
        for (size_t i = 0; i < names.size(); ++i) RequireSprite(file, field + "[" + std::to_string(i) + "]", names[i]);
    };
    list("Floor._mainFloorTiles", p._mainFloorTiles);
    list("Floor._decorationFloorTiles", p._decorationFloorTiles);
    list("_crystalls", p.Crystalls());
}

void CheckAbility(const ActiveAbility& ability, const std::string& file) {
    // The icon is optional: an empty name is accepted, but a name that is given must exist.
    if (!ability.AbilityIcon().empty()) RequireSprite(file, "AbilityIcon", ability.AbilityIcon());
}

void CheckLevel(const LevelSettings& level, const std::string& file) {
    level.CheckTemplates();
    RequireScene(file, "_levelBuildId", level.LevelBuildId());
    if (level.HasSecretRoom()) RequireScene(file, "_secretRoomSceneId", level.SecretRoomId());
    if (!eng::ClipLibrary::Shared().Find(level.Theme))
        throw AssetError(file, "Theme", "no sound clip named \"" + level.Theme + "\"");
}

// The merchant and his stands stand on the shop room's floor, each on a cell of its own, off the
// player's start and the exit.
void CheckMerchant(const MerchantStock& stock, const std::string& file) {
    const ArenaLayout& room = eng::Assets::Get<ArenaLayout>(ShopLayout);
    // Starts with the two cells that are taken before the merchant is placed. front() needs the
    // shop layout to have at least one exit point.
    std::vector<eng::Vector2> taken = {room.PlayerStart, room.ExitPoints.front()};
    // Each accepted cell joins the taken list, so later ones are compared with it too: a stand on
    // the merchant's own cell is refused, as are two stands on one cell.
    auto place = [&](const std::string& field, eng::Vector2 cell) {
        if (!room.Contains(cell)) throw AssetError(file, field, "lies outside the floor of " + std::string(ShopLayout));
        for (eng::Vector2 other : taken)
            if (other == cell) throw AssetError(file, field, "shares its cell with the player's start, the exit or another stand");
        taken.push_back(cell);
    };
    place("Position", stock.Position);
    for (size_t i = 0; i < stock.StorePoints.size(); ++i)
        place("StorePoints[" + std::to_string(i) + "]", stock.StorePoints[i]);
}

// A card shows its bonus's name and description by key: both in every language shipped.
void CheckBonusTexts(const Bonus& bonus, const std::string& file) {
    // The key is the skill name with a suffix: a SkillName of "Speed" needs "SpeedName" and
    // "SpeedDescription" in each language of the shared source. The first one missing is reported
    // with its language.
    const eng::TranslationSource& texts = eng::Localization::Shared().Source();
    for (const std::string& language : texts.Languages())
        for (const char* suffix : {"Name", "Description"})
            if (!texts.Find(language, bonus.SkillName() + suffix))
                throw AssetError(file, "SkillName", "no '" + language + "' text for the key \"" + bonus.SkillName() +
                                                        suffix + "\"");
}

void CheckClipSprites(const eng::AnimationClip& clip, const std::string& file) {
    for (size_t f = 0; f < clip.Frames.size(); ++f)
        RequireSprite(file, "frames[" + std::to_string(f) + "]", clip.Frames[f].SpriteName);
}

// Each character's own clips: one folder per skin under animations/PlayerAnimations.
void AddSkinClipFolders(eng::AssetCatalog& catalog) {
    std::error_code ec;
    const auto root = eng::Assets::PathOf(BodyPartsManager::ClipsFolder);
    std::vector<std::string> folders;
    for (const auto& entry : std::filesystem::directory_iterator(root, ec))
        if (entry.is_directory()) folders.push_back(std::string(BodyPartsManager::ClipsFolder) + "/" + entry.path().filename().string());
    std::sort(folders.begin(), folders.end());
    for (const std::string& folder : folders) catalog.Folder<eng::AnimationClip>(folder, CheckClipSprites);
}

// A character shows its name and description by key in every language shipped, and its figure on
// the map of levels.
void CheckCharacters(const CharactersDatabase& database, const std::string& file) {
    const eng::TranslationSource& texts = eng::Localization::Shared().Source();
    for (size_t i = 0; i < database.Characters().size(); ++i) {
        const PlayerData& character = *database.Characters()[i];
        const std::string field = "Characters[" + std::to_string(i) + "]";
        for (const std::string& language : texts.Languages())
            for (const char* suffix : {"Name", "Description"})
                if (!texts.Find(language, character.SkinName + suffix))
                    throw AssetError(file, field, "no '" + language + "' text for the key \"" + character.SkinName +
                                                      suffix + "\"");
        RequireSprite(file, field + ".CharacterTransitionSprite", character.CharacterTransitionSprite);
    }
}

// A figure for every character of the database, and the shop's buy sound.
void CheckHub(const HubLayout& hub, const std::string& file) {
    const size_t characters = CharactersDatabase::Default().Characters().size();
    if (hub.FigurePoints.size() < characters)
        throw AssetError(file, "FigurePoints", "holds " + std::to_string(hub.FigurePoints.size()) + " points for the " +
                                                   std::to_string(characters) + " characters of the database");
    if (!hub.BuySound.empty() && !eng::ClipLibrary::Shared().Find(hub.BuySound))
        throw AssetError(file, "BuySound", "no sound clip named \"" + hub.BuySound + "\"");
}

}  // namespace

void RegisterGameAssets(eng::AssetCatalog& catalog) {
    catalog.File(eng::PhysicsLayers::File, CheckLayers)
        .File("config/safe_prefs.json", [](const std::string&) { SafePrefs::Salt(); })
        .File<SaveKeys>(SaveKeys::DefaultFile)
        // Art and sound first: the data after them names sprites and clips.
        .Folder("sprites", ".txt", ReadSpriteSheet)
        .Documentation("sprites/README.md")
        .Check("sprites", [] { eng::SpriteLibrary::EnsureLoaded(); })  // names unique across the sheets
        .File(eng::ClipLibrary::DefaultFile, [](const std::string&) { eng::ClipLibrary::Shared(); })
        .File(LocalizationManager::DefaultFile, ReadTranslationTable)
        .Folder(eng::Localization::DefaultFolder, ".json", [](const std::string& file) { eng::TranslationSource().LoadFile(file); })
        .Check(eng::Localization::DefaultFolder, [] { eng::Localization::Shared(); })  // one file per language
        .Folder<eng::AnimatorController>("animations", CheckAnimationSprites)
        .Folder<eng::AnimatorController>("animations/enemies", CheckAnimationSprites)
        .Folder<eng::AnimatorController>("animations/traps", CheckAnimationSprites)
        .Folder<eng::AnimatorController>("animations/bosses", CheckAnimationSprites);
    AddSkinClipFolders(catalog);
    catalog
        .Folder<LevelPalette>("palettes", CheckPaletteSprites)
        .Folder<WeaponLoot>("weapons")
        .File<WeaponsItemsDatabase>(std::string(WeaponsItemsDatabase::DefaultAsset) + ".json")
        .Folder<WeaponTemplate>("weapons/templates")
        .Check("weapons/templates", ValidateWeaponData)  // records name existing templates
        .File<ExplosionTemplate>(std::string(ExplosionTemplate::DefaultAsset) + ".json")
        .File<FireFieldTemplate>(std::string(FireFieldTemplate::DefaultAsset) + ".json")
        .Folder<ActiveAbility>("abilities", CheckAbility)
        .Folder<Bonus>("skills/bonuses", CheckBonusTexts)
        .File<BonusesDatabase>(std::string(BonusesDatabase::DefaultAsset) + ".json")
        .File<DroidTemplate>(std::string(DroidTemplate::DefaultAsset) + ".json")
        .File<StrangerTemplate>(std::string(StrangerTemplate::DefaultAsset) + ".json")
        .Folder<OrbsFieldTemplate>("skills/fields")
        .Folder<PlayerData>("characters")
        .File<CharactersDatabase>(std::string(CharactersDatabase::DefaultAsset) + ".json", CheckCharacters)
        // Bullet patterns: each record reads and checks the grid text it names.
        .Folder("patterns", ".txt", [](const std::string& file) { eng::Assets::ReadText(file); })
        .Folder<FerrowPattern>("patterns")
        .Folder<EnemyTemplate>("enemies")
        .Folder<TrapTemplate>("enemies/traps")
        .File<RandomStoneData>(std::string(RandomStoneData::DefaultAsset) + ".json")
        .Folder<LevelSettings>("levels", CheckLevel)
        .File<LevelsConfig>("levels/LevelsConfig.json")
        .Check("levels/LevelsConfig.json", [] { CheckLevelScenes(LevelsConfig::Default(), "levels/LevelsConfig.json"); })
        .File<LevelsMap>("levels/LevelsMap.json")
        .Folder<ArenaLayout>("levels/arenas")
        .File<HubLayout>(std::string(HubLayout::DefaultAsset) + ".json", CheckHub)
        // After the arenas: a boss's cells lie on the boss arena's floor.
        .File<DuckBossData>(std::string(DuckBossData::DefaultAsset) + ".json")
        .File<MarodeurBossData>(std::string(MarodeurBossData::DefaultAsset) + ".json")
        .Folder<StoreItemTemplate>("shop/items")
        .File<MerchantStock>(std::string(MerchantStock::DefaultAsset) + ".json", CheckMerchant);
}

}  // namespace game
