#pragma once
#include <optional>

namespace game {

// Development switches given on the command line.
struct StartOptions {
    // Start straight at this scene: the start scene's persistent objects are made, StartGame is skipped.
    // The start scene takes it on its first load; 0 stays in the start scene.
    std::optional<int> StartScene;

    static StartOptions& Current() {
        static StartOptions options;
        return options;
    }
};

}  // namespace game
