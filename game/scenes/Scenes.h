#pragma once
#include <optional>
#include <string>

namespace eng {
class Scene;
}

namespace game {

class LevelsConfig;

// Registers every scene of the build with the scene manager, and the templates the scenes use.
void RegisterScenes();
// The hub's templates (the contraband shop's item).
void RegisterHubTemplates();

// What a level scene of the build holds, for the scene indexes the chain of levels names.
enum class LevelSceneKind { Cave, Shop, Boss, SecretRoom };
// Nothing for a scene that is no level (start, hub, map of levels, tutorial, final scene) or not in the build.
std::optional<LevelSceneKind> LevelSceneKindOf(int buildIndex);
// Every scene a chain names must be a level scene of the right kind; throws AssetError naming the
// chain's `file` and the field at fault.
void CheckLevelScenes(const LevelsConfig& chain, const std::string& file);

// The rooms of the hand-made level scenes (assets/levels/arenas).
constexpr const char* ShopLayout = "levels/arenas/Shop";
constexpr const char* BossArenaLayout = "levels/arenas/BossArena";
constexpr const char* SecretRoomLayout = "levels/arenas/SecretRoom";
constexpr const char* TutorialLayout = "levels/arenas/Tutorial";

// A boss level: which boss it holds, and whether its exit ends the game.
enum class BossKind { DrillBoss, MaraudersKing };
struct BossLevel {
    BossKind Boss = BossKind::DrillBoss;
    bool LastExit = false;
};

// Scene builders.
void BuildStartScene(eng::Scene& scene);
void BuildHubScene(eng::Scene& scene);
void BuildLevelMapScene(eng::Scene& scene);
void BuildTutorialScene(eng::Scene& scene);
void BuildFinalScene(eng::Scene& scene);
// A generated cave level: the current level of the chain gives its size, look and music.
void BuildCaveLevelScene(eng::Scene& scene);
void BuildShopLevelScene(eng::Scene& scene);
void BuildBossLevelScene(eng::Scene& scene, const BossLevel& boss);
void BuildSecretRoomScene(eng::Scene& scene);

}  // namespace game
