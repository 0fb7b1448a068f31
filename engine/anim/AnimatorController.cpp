/*
 * Builds an animator controller from its asset data and answers lookups by name with vector
 * indices. Read fills clips, then parameters, then states, then transitions, because each later
 * part refers to earlier ones by name and stores the index it finds. The lookup maps don't follow
 * changes to the vectors, so Index has to run again after the vectors change and before the next
 * Find call; Read itself does so twice.
 */
#include "engine/anim/AnimatorController.h"

#include <filesystem>

namespace eng {
namespace {
// Gives -1 for a name that isn't in the map, so callers must test the result before indexing with
// it.
int Lookup(const std::unordered_map<std::string, int>& map, const std::string& name) {
    auto it = map.find(name);
    return it == map.end() ? -1 : it->second;
}
}  // namespace

int AnimatorController::FindState(const std::string& name) const { return Lookup(_states, name); }
int AnimatorController::FindParameter(const std::string& name) const { return Lookup(_parameters, name); }
int AnimatorController::FindClip(const std::string& name) const { return Lookup(_clips, name); }

// Clearing first makes it repeatable. Since emplace keeps the first entry for a repeated name, a
// duplicate leaves the map smaller than its vector: states "idle", "run", "idle" give three states
// but two entries, with "idle" at 0. Read compares these sizes to detect duplicates.
void AnimatorController::Index() {
    _states.clear();
    _parameters.clear();
    _clips.clear();
    for (size_t i = 0; i < States.size(); ++i) _states.emplace(States[i].Name, static_cast<int>(i));
    for (size_t i = 0; i < Parameters.size(); ++i) _parameters.emplace(Parameters[i].Name, static_cast<int>(i));
    for (size_t i = 0; i < Clips.size(); ++i) _clips.emplace(Clips[i].Name, static_cast<int>(i));
}

void AnimatorController::Read(AnimatorController& c, const AssetReader& r) {
    // Start from an empty controller, because everything below appends; reading into a filled one
    // would otherwise keep its old entries.
    c = AnimatorController{};
    c.Name = std::filesystem::path(r.File()).stem().string();

    for (auto& cr : r.Children("clips")) {
        AnimationClip clip;
        AnimationClip::Read(clip, cr);
        if (cr.Has("name") == false) cr.Fail("name", "missing (every clip of a controller needs a name)");
        c.Clips.push_back(std::move(clip));
    }
    auto params = r.Children("parameters");
    for (auto& pr : params) {
        AnimatorParameter p;
        p.Name = pr.String("name");
        std::string type = pr.String("type");
        if (type == "bool") {
            p.Type = AnimatorParameter::Kind::Bool;
            p.Default = pr.Bool("default", false);
        } else if (type == "trigger") {
            p.Type = AnimatorParameter::Kind::Trigger;
        } else {
            pr.Fail("type", "expected \"bool\" or \"trigger\", not \"" + type + "\"");
        }
        c.Parameters.push_back(std::move(p));
    }
    auto states = r.Children("states", true);
    if (states.empty()) r.Fail("states", "needs at least one state");
    // The states below look up their clips by name, so the clip map has to exist already. States
    // are still empty here and are indexed by the second call.
    c.Index();
    for (auto& sr : states) {
        AnimatorState s;
        s.Name = sr.String("name");
        // A state with no clip, or an explicit null, keeps Clip at -1 and has no animation.
        if (sr.Has("clip") && !sr.Raw()["clip"].is_null()) {
            std::string clip = sr.String("clip");
            s.Clip = c.FindClip(clip);
            if (s.Clip < 0) sr.Fail("clip", "no clip named \"" + clip + "\" in this controller");
        }
        s.Speed = sr.Float("speed", 1.0f);
        if (s.Speed < 0) sr.Fail("speed", "must not be negative");
        c.States.push_back(std::move(s));
    }
    // Adds the states just read, which both the default state and the transitions look up.
    c.Index();
    // Names must be unique, or lookups would silently pick one.
    if (c._clips.size() != c.Clips.size()) r.Fail("clips", "two clips share a name");
    if (c._parameters.size() != c.Parameters.size()) r.Fail("parameters", "two parameters share a name");
    if (c._states.size() != c.States.size()) r.Fail("states", "two states share a name");

    // Without this key DefaultState stays 0, the first state listed.
    if (r.Has("defaultState")) {
        std::string name = r.String("defaultState");
        c.DefaultState = c.FindState(name);
        if (c.DefaultState < 0) r.Fail("defaultState", "no state named \"" + name + "\"");
    }

    for (auto& tr : r.Children("transitions")) {
        AnimatorTransition t;
        std::string from = tr.String("from");
        // "*" leaves From at AnyState, which is -1, the same value FindState gives for an unknown
        // name. The check below is what keeps a misspelt state from turning into a transition from
        // any state.
        if (from != "*") {
            t.From = c.FindState(from);
            if (t.From < 0) tr.Fail("from", "no state named \"" + from + "\"");
        }
        std::string to = tr.String("to");
        t.To = c.FindState(to);
        if (t.To < 0) tr.Fail("to", "no state named \"" + to + "\"");
        for (auto& cr : tr.Children("conditions")) {
            AnimatorCondition cond;
            if (cr.Has("trigger")) {
                std::string name = cr.String("trigger");
                cond.Parameter = c.FindParameter(name);
                // The -1 test must come first, as it guards the index into Parameters. A parameter
                // of the other kind is refused just like an unknown one.
                if (cond.Parameter < 0 || c.Parameters[cond.Parameter].Type != AnimatorParameter::Kind::Trigger)
                    cr.Fail("trigger", "no trigger parameter named \"" + name + "\"");
            } else if (cr.Has("bool")) {
                std::string name = cr.String("bool");
                cond.Parameter = c.FindParameter(name);
                if (cond.Parameter < 0 || c.Parameters[cond.Parameter].Type != AnimatorParameter::Kind::Bool)
                    cr.Fail("bool", "no bool parameter named \"" + name + "\"");
                cond.Value = cr.Bool("value");
            } else {
                cr.Fail("trigger", "a condition names a \"trigger\" or a \"bool\"");
            }
            t.Conditions.push_back(cond);
        }
        // ExitTime is optional so that 0 differs from absent: an exitTime of 0 counts as something
        // to wait for in the check below, a missing one doesn't.
        if (tr.Has("exitTime")) {
            float exit = tr.Float("exitTime");
            if (exit < 0) tr.Fail("exitTime", "must not be negative");
            t.ExitTime = exit;
        }
        // A transition with nothing to wait for would fire on every frame.
        if (t.Conditions.empty() && !t.ExitTime) tr.Fail("conditions", "needs a condition or an exitTime");
        t.ToSelf = tr.Bool("toSelf", false);
        c.Transitions.push_back(std::move(t));
    }
}

}  // namespace eng
