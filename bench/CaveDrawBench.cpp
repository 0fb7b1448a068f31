#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Graphics.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/SpriteLibrary.h"
#include "game/Game.h"
#include "game/scenes/StartOptions.h"

namespace {

// The first cave level as `cavebound --scene 2 --seed 1` shows it, drawn by SDL's software renderer
// into an off-screen 1280 x 720 surface: the drawing a window does under SDL_RENDER_DRIVER=software,
// without the window.
bool LoadDrawnCaveLevel(std::string& error) {
    static bool registered = false;
    if (!registered) {
        game::RegisterGame();
        eng::SpriteLibrary::EnsureLoaded();
        registered = true;
    }
    eng::SdlBackend::Options options;
    options.Offscreen = true;
    auto backend = eng::SdlBackend::Create(options, error);
    if (!backend) return false;
    eng::Graphics::SetBackend(std::move(backend));
    game::StartOptions::Current().StartScene = 2;
    auto& sm = eng::SceneManager::Instance();
    sm.LoadSceneNow(0);
    for (int i = 0; i < 10 && (!sm.ActiveScene() || sm.ActiveScene()->BuildIndex() != 2); ++i)
        eng::GameLoop::RunFrame(1.0f / 60);
    // A second in: the level's opening line is up and the still parts are painted.
    for (int i = 0; i < 60; ++i) eng::GameLoop::RunFrame(1.0f / 60);
    return true;
}

}  // namespace

// A drawn frame of the cave, with the still parts painted a square at a time (1) or drawn one by one
// (0): the frame's processor time and its draw calls.
static void BM_DrawnCaveFrame(benchmark::State& state) {
    eng::Log::SetQuiet(true);
    eng::Graphics::SetStaticBatching(state.range(0) != 0);
    std::string error;
    if (!LoadDrawnCaveLevel(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    long draws = 0;
    for (auto _ : state) {
        eng::GameLoop::RunFrame(1.0f / 60);
        draws += eng::Graphics::LastFrameDrawCount();
    }
    state.counters["draws"] = benchmark::Counter(static_cast<double>(draws), benchmark::Counter::kAvgIterations);
    eng::SceneManager::Instance().Reset();
    eng::Graphics::SetBackend(nullptr);
    eng::Graphics::SetStaticBatching(true);
}
BENCHMARK(BM_DrawnCaveFrame)->ArgName("batched")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2);

BENCHMARK_MAIN();
