#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bot/BotEyes.h"
#include "bot/RunRecord.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace eng {
class Scene;
}

namespace testsupport {
class Pilot;
}

namespace bot {

// A scripted player that plays a whole run the way a careful person would, from what the screen
// shows (BotEyes) and through the input alone (the stick, taps, the number keys): it plays the
// tutorial (the pickaxe, the crystals, the slimes, the way out), chooses the miner in the hub, walks
// the caves along the path grid toward the enemies it sees, shoots by standing within its gun's reach
// (the gun fires by itself), keeps away from clubs, slimes and bullets, throws the dynamite when its
// flight ends in a group, backs off to the hearts it has seen when low, takes pickups, weapons and
// chests, picks a card, buys in shops, and takes every exit on to the final scene. Each scene kind
// has its own step, so a new kind of scene plugs in as one more case.
class RunPlayer {
public:
    struct Settings {
        float FrameTime = 1.0f / 60;
        // A level still going after this much game time counts as lost (the player got stuck).
        float LevelTimeLimit = 480;
        float RunTimeLimit = 3600;
        int LevelLimit = 0;  // above 0, the run ends ("levels") after so many levels
        std::function<void(const std::string&)> Trace;
        std::function<bool()> StopRequested;  // a stop signal ends the run between two frames  // what the player decides, for a person reading
    };

    RunPlayer();
    explicit RunPlayer(Settings settings);
    ~RunPlayer();
    RunPlayer(const RunPlayer&) = delete;
    RunPlayer& operator=(const RunPlayer&) = delete;

    // Plays from the scene loaded now until the final scene, a death or a stall; one record a level.
    RunRecord Play();

private:
    struct Memory;

    void Frame();
    void EnterScene(eng::Scene& scene);
    void LeaveLevel(const std::string& result);
    void PlayMenus(eng::Scene& scene);
    void PlayHub(eng::Scene& scene);
    void PlayLevel();
    bool HandlePanels();
    void ChooseCard();
    void Decide();
    std::optional<eng::Vector2> ChooseGoal(float& standOff);
    std::optional<eng::Vector2> ShopGoal();
    std::optional<eng::Vector2> ExploreGoal();
    eng::Vector2 Steer(eng::Vector2 heading);
    float Danger(eng::Vector2 from, eng::Vector2 direction) const;
    bool Walkable(eng::Vector2 at) const;
    bool ClearSight(eng::Vector2 from, eng::Vector2 to) const;
    void MarkSeen();
    void TapAt(eng::Vector2 pixel);
    bool TapButton(const std::string& name);
    void PressKey(int slotKey);
    void PressNamedKey(eng::Key key);
    void Trace(const std::string& line) const;
    bool LowHp() const;
    bool ThrowPays() const;
    std::optional<eng::Vector2> ThrowRow() const;
    void RememberHearts();

    Settings _settings;
    RunRecord _record;
    std::unique_ptr<Memory> _memory;
};

}  // namespace bot
