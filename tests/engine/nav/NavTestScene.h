#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/nav/Pathfinder.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"

namespace nav_test {

// A fresh scene per test, run by the real frame loop at 0.02 s a frame.
class NavTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::SceneManager::Instance().Reset();
        eng::Time::Reset();
        eng::GameLoop::ResetClock();
    }
    void TearDown() override { eng::SceneManager::Instance().Reset(); }

    eng::Scene& Load(std::function<void(eng::Scene&)> build) {
        auto& sm = eng::SceneManager::Instance();
        sm.Register(9002, "nav-test", std::move(build));
        sm.LoadSceneNow(9002);
        return *sm.ActiveScene();
    }
    eng::Scene& Active() { return *eng::SceneManager::Instance().ActiveScene(); }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) eng::GameLoop::RunFrame(0.02f);
    }

    // A one-cell stone on the walls layer, as the cave makes them.
    static eng::GameObject& Stone(eng::Scene& s, int x, int y) {
        auto& o = s.CreateObject("stone " + std::to_string(x) + "," + std::to_string(y));
        o.GetTransform().SetPosition({float(x), float(y)});
        o.SetLayer(eng::LayerMask::NameToLayer("Walls"));
        o.AddComponent<eng::BoxCollider2D>();
        return o;
    }

    static eng::Pathfinder& Grid(eng::Scene& s, int width, int height) {
        eng::Pathfinder::Settings settings;
        settings.Width = width;
        settings.Height = height;
        settings.ObstacleMask = eng::LayerMask::GetMask({"Walls"});
        return s.CreateObject("pathfinder").AddComponent<eng::Pathfinder>(settings);
    }
};

}  // namespace nav_test
