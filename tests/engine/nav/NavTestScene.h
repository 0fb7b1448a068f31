#pragma once
#include <gtest/gtest.h>

#include "support/GameTestSupport.h"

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
class NavTest : public testsupport::SceneTest {
protected:
    eng::Scene& Load(std::function<void(eng::Scene&)> build) { return LoadScene(std::move(build), 9002); }
    static void Frames(int n) { RunFrames(n); }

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
