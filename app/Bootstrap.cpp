#include "app/Bootstrap.h"

#include <iostream>
#include <random>

#include "app/FrameStats.h"
#include "app/StopSignals.h"
#include "engine/analytics/AnalyticsService.h"
#include "engine/core/Assets.h"
#include "engine/core/GameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/loc/Localization.h"
#include "engine/store/DataFolder.h"
#include "engine/store/SettingsStore.h"
#include "game/Game.h"
#include "game/hub/SaveManager.h"
#include "game/scenes/StartOptions.h"

namespace {
// The files the game keeps in the data folder: the settings, the language choice, the event log and
// the hub's two save files.
const std::vector<std::string> DataFiles = {eng::SettingsStore::FileName, eng::Localization::ChoiceFile,
                                            eng::LocalAnalyticsService::FileName,
                                            std::string(game::SaveManager::CharactersDataPath).substr(1),
                                            std::string(game::SaveManager::WeaponsDataPath).substr(1)};
}  // namespace

bool Bootstrap(const Options& options) {
    if (options.DataDir) eng::DataFolder::SetOverride(std::filesystem::path(*options.DataDir));
    // Nothing the player earns could be kept in a folder that takes no file: say so and stop, rather than
    // play a run that is lost.
    try {
        eng::DataFolder::CheckUsable(DataFiles);
    } catch (const eng::DataFolderError& e) {
        std::cerr << "cavebound: " << e.what() << "\n";
        return false;
    }
    eng::SettingsStore::Reload();
    eng::Random::InitState(options.Seed ? *options.Seed : std::random_device{}());
    try {
        game::RegisterGame();
        game::ValidateData();
    } catch (const eng::AssetError& e) {
        std::cerr << "cavebound: bad game data: " << e.what() << "\n";
        return false;
    } catch (const std::exception& e) {
        std::cerr << "cavebound: cannot start: " << e.what() << "\n";
        return false;
    }
    if (options.Scene && !eng::SceneManager::Instance().IsRegistered(*options.Scene)) {
        std::cerr << "cavebound: there is no scene " << *options.Scene << " in the build\n";
        return false;
    }
    game::StartOptions::Current().StartScene = options.Scene;
    game::StartOptions::Current().StartingCharacter = game::StartOptions::DefaultCharacter;
    return true;
}

void StartFirstScene() { eng::SceneManager::Instance().LoadSceneNow(0); }

void StartInputScript(const Options& options) {
    if (!options.InputScript.empty()) eng::Input::PlayScript(options.InputScript);
    if (!options.KeyScript.empty()) eng::Input::PlayKeyScript(options.KeyScript);
}

void RunHeadless(const Options& options) {
    const float frameTime = 1.0f / 60.0f;
    FrameStats stats;
    for (long frame = 0; !StopSignals::Requested() && (!options.Frames || frame < *options.Frames); ++frame) {
        if (options.DrawStats) stats.FrameStarted();
        eng::GameLoop::RunFrame(frameTime);
        if (options.DrawStats) stats.FrameEnded();
    }
    if (options.DrawStats) eng::Log::Info(stats.Line());
}

bool Shutdown(const Options& options) {
    // The map is dumped before Reset ends the scene that holds it.
    bool written = !options.DumpMap || game::DumpCurrentMap(*options.DumpMap);
    eng::SceneManager::Instance().Reset();
    if (auto* local = dynamic_cast<eng::LocalAnalyticsService*>(&eng::AnalyticsService::Instance()))
        local->WaitForChecks();
    return written;
}
