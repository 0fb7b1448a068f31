/*
 * Holds the shared ground for physics tests: a test builds a scene through Load, steps it with
 * Frames, then asks World for answers or reads what happened from a log. The log is a vector owned
 * by the test, and ContactRecorder components append one line to it for each contact callback.
 * Count turns that log into numbers a test can compare.
 */
#pragma once
#include <gtest/gtest.h>

#include "support/GameTestSupport.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace physics_test {

// Writes every contact callback it gets as "<tag> <kind> <other>", kind being trigger+/trigger-/hit+/hit-.
class ContactRecorder : public eng::Component {
public:
    // The log is held by pointer, so several recorders can share one vector and their lines
    // interleave in callback order. That vector must outlive the component.
    ContactRecorder(std::vector<std::string>& log, std::string tag) : _log(&log), _tag(std::move(tag)) {}
    const eng::Collision2D& LastCollision() const { return _last; }

    void OnTriggerEnter2D(eng::Collider2D& other) override { Write("trigger+", other.GetGameObject().Name); }
    void OnTriggerExit2D(eng::Collider2D& other) override { Write("trigger-", other.GetGameObject().Name); }
    // The collision is copied so a test can inspect it after the callback has returned. Exits
    // leave it alone, so LastCollision stays at the latest enter.
    void OnCollisionEnter2D(const eng::Collision2D& c) override {
        _last = c;
        Write("hit+", c.Other->Name);
    }
    void OnCollisionExit2D(const eng::Collision2D& c) override { Write("hit-", c.Other->Name); }

private:
    void Write(const char* kind, const std::string& other) { _log->push_back(_tag + " " + kind + " " + other); }
    std::vector<std::string>* _log;
    std::string _tag;
    eng::Collision2D _last{};
};

// A fresh scene per test, run by the real frame loop at 0.02 s a frame (one fixed step each).
class PhysicsTest : public testsupport::SceneTest {
protected:
    eng::Scene& Load(std::function<void(eng::Scene&)> build) { return LoadScene(std::move(build), 9001); }
    eng::Scene& Load() {
        return Load([](eng::Scene&) {});
    }
    eng::PhysicsWorld2D& World() { return Active().System<eng::PhysicsWorld2D>(); }

    static void Frames(int n) { RunFrames(n); }

    static eng::GameObject& Make(eng::Scene& scene, const std::string& name, eng::Vector2 position,
                                 const std::string& layer = "Default") {
        auto& o = scene.CreateObject(name);
        o.GetTransform().SetPosition(position);
        o.SetLayer(eng::LayerMask::NameToLayer(layer));
        return o;
    }

    // Entries match as whole strings: "a hit+ b" does not count a line "a hit+ bc".
    static int Count(const std::vector<std::string>& log, const std::string& entry) {
        return static_cast<int>(std::count(log.begin(), log.end(), entry));
    }
};

}  // namespace physics_test
