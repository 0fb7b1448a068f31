#pragma once
#include <optional>
#include <string>

namespace game {

// Development switches given on the command line.
struct StartOptions {
    // Start straight at this scene: the start scene's persistent objects are made, StartGame is skipped.
    // The start scene takes it on its first load; 0 stays in the start scene.
    std::optional<int> StartScene;
    // The character a direct start at a level of the chain plays, as a new run would; none keeps the run
    // data as it stands (tests set it up themselves).
    std::optional<std::string> StartingCharacter;

    // The character a new run plays while no one has been chosen in the hub.
    static constexpr const char* DefaultCharacter = "characters/Miner";

    static StartOptions& Current() {
        static StartOptions options;
        return options;
    }
};

}  // namespace game
