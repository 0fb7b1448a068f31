#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "support/GameTestSupport.h"

namespace steeringtest {

inline int Layer(const char* name) { return eng::LayerMask::NameToLayer(name); }
inline int Mask(std::initializer_list<std::string> names) { return eng::LayerMask::GetMask(names); }

// The player as the detectors see it: a circle on the player layer.
inline eng::GameObject& Player(eng::Scene& s, eng::Vector2 at, const char* name = "Player") {
    auto& o = s.CreateObject(name);
    o.GetTransform().SetPosition(at);
    o.SetLayer(Layer("Player"));
    o.AddComponent<eng::CircleCollider2D>(0.3f);
    return o;
}

// A fixed box on a layer (walls by default).
inline eng::GameObject& Block(eng::Scene& s, eng::Vector2 at, eng::Vector2 size = {1, 1}, const char* layer = "Walls") {
    auto& o = s.CreateObject(std::string("Block_") + layer);
    o.GetTransform().SetPosition(at);
    o.SetLayer(Layer(layer));
    o.AddComponent<eng::BoxCollider2D>(size);
    return o;
}

// A controller with the run flag alone: idle and run.
inline eng::AnimatorController RunController() {
    eng::AnimatorController c;
    c.Name = "TestRunner";
    c.Parameters = {{"Run", eng::AnimatorParameter::Kind::Bool}};
    c.States = {{"idle"}, {"run"}};
    c.Index();
    return c;
}

// Times at which events were raised, by name.
struct EventLog {
    struct Entry {
        std::string What;
        double Time;
    };
    std::vector<Entry> Entries;
    void Note(const std::string& what) { Entries.push_back({what, eng::Time::TimeSinceStart()}); }
    int Count(const std::string& what) const {
        int n = 0;
        for (auto& e : Entries) n += e.What == what;
        return n;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (auto& e : Entries) out.push_back(e.What);
        return out;
    }
};

}  // namespace steeringtest
