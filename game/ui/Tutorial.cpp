#include "game/ui/Tutorial.h"

#include <string>

#include "engine/core/Log.h"
#include "game/frame/Analytics.h"
#include "game/frame/SceneSwitcher.h"
#include "game/ui/TutorialStep.h"

namespace game {

Tutorial::Tutorial(Settings settings)
    : _steps(settings.Steps.begin(), settings.Steps.end()),
      _sceneSwitcher(settings.SceneSwitcher),
      _beginOnStart(settings.BeginOnStart) {}

void Tutorial::Start() {
    if (_beginOnStart && _currentStep < 0) NextStep();
}

TutorialStep* Tutorial::CurrentStepMarker() const {
    if (_currentStep < 0 || _currentStep >= StepCount()) return nullptr;
    return _steps[static_cast<size_t>(_currentStep)].Get();
}

void Tutorial::NextStep() {
    if (_currentStep + 1 >= StepCount()) {
        eng::Log::Error("the tutorial has no step after step " + std::to_string(_currentStep) + "; it stays where it is");
        return;
    }
    ++_currentStep;
    eng::Log::Info("tutorial step " + std::to_string(_currentStep));
    if (TutorialStep* step = CurrentStepMarker(); step && StepChanged.HasListeners()) StepChanged.Raise(*step);
    if (auto* analytics = Analytics::Instance()) analytics->LogTutorialStep(_currentStep);
}

void Tutorial::EndTutorial() {
    if (_ended) return;
    _ended = true;
    eng::Log::Info("tutorial done");
    if (auto* analytics = Analytics::Instance()) analytics->LogTutorialEnd();
    if (auto* switcher = _sceneSwitcher.Get()) {
        switcher->StartGameAfterTutorial();
    } else {
        eng::Log::Error("the tutorial has no scene switcher; it cannot lead on to the hub");
    }
}

}  // namespace game
