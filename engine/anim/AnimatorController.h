#pragma once
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Assets.h"

namespace eng {

struct AnimatorParameter {
    enum class Kind { Bool, Trigger };
    std::string Name;
    Kind Type = Kind::Bool;
    bool Default = false;
};

// A parameter test: a bool equal to Value, or a trigger that is set.
struct AnimatorCondition {
    int Parameter = -1;
    bool Value = true;
};

struct AnimatorTransition {
    static constexpr int AnyState = -1;
    int From = AnyState;
    int To = 0;
    std::vector<AnimatorCondition> Conditions;
    // Fraction of the state's clip that must have played (1 = its end; above 1 for later loops).
    std::optional<float> ExitTime;
    // A transition from any state may restart the state it leads to only when this is set.
    bool ToSelf = false;
};

struct AnimatorState {
    std::string Name;
    int Clip = -1;  // index into the controller's clips; -1: a state without animation
    float Speed = 1;
};

// An animation state machine as designer data (assets/animations/*.json):
//   {"clips": [...AnimationClip...],
//    "parameters": [{"name": "Move", "type": "bool", "default": false}, {"name": "Dead", "type": "trigger"}],
//    "states": [{"name": "idle", "clip": "Miner_idle", "speed": 1}, ...],
//    "defaultState": "idle",
//    "transitions": [{"from": "idle" or "*", "to": "run", "conditions": [{"bool": "Move", "value": true},
//                     {"trigger": "Attack"}], "exitTime": 1.0, "toSelf": false}]}
// Transitions are tried in file order, those from any state first.
class AnimatorController {
public:
    std::string Name;
    std::vector<AnimationClip> Clips;
    std::vector<AnimatorParameter> Parameters;
    std::vector<AnimatorState> States;
    std::vector<AnimatorTransition> Transitions;
    int DefaultState = 0;

    int FindState(const std::string& name) const;
    int FindParameter(const std::string& name) const;
    int FindClip(const std::string& name) const;

    static void Read(AnimatorController& controller, const AssetReader& reader);
    // Rebuilds the name lookups after the fields were set by hand.
    void Index();

private:
    std::unordered_map<std::string, int> _states, _parameters, _clips;
};

}  // namespace eng
