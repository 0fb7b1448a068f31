/*
 * Gives UI tests a screen, a scene and a pointer without a window. SetUp resets the time and
 * installs a 1280x720 null backend; a test may then call Resize, fills a scene through Build, and
 * uses Tap or Frame to act on it.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "engine/render/NullBackend.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"

// A scene built by the test on a null backend of the given size.
class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Time::Reset();
        Resize(1280, 720);
    }
    void TearDown() override {
        // The scene goes first, while the event system and backend its objects may use are still
        // in place.
        eng::SceneManager::Instance().Reset();
        eng::EventSystem::SetWorldPicker(nullptr);
        eng::EventSystem::Uninstall();
        eng::Graphics::SetBackend(nullptr);
        eng::Graphics::SetViewProvider(nullptr);
    }
    void Resize(int w, int h) {
        // Backend and Screen must be given the same size.
        eng::Graphics::SetBackend(std::make_unique<eng::NullBackend>(w, h));
        eng::Screen::SetSize(w, h);
    }
    eng::Scene& Build(std::function<void(eng::Scene&)> build) {
        eng::SceneManager::Instance().Register(901, "ui test", std::move(build));
        eng::SceneManager::Instance().LoadSceneNow(901);
        return *eng::SceneManager::Instance().ActiveScene();
    }
    const std::vector<eng::NullBackend::Record>& Frame() {
        eng::GameLoop::RunFrame(1.0f / 60);
        // The list belongs to the backend; copy it to keep it past another frame or Resize.
        return eng::Graphics::BackendAs<eng::NullBackend>()->Records();
    }
    static void Tap(eng::Vector2 p, int id = 0) {
        eng::EventSystem::PointerDown(id, p);
        eng::EventSystem::PointerUp(id, p);
    }
};
