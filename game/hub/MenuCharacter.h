#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

class CharacterSelecter;
class PlayerData;

// One character's figure in the hub: tinted while the character is locked, and a tap on it (while
// this component is enabled) zooms onto it and fills the panel with its character.
class MenuCharacter : public eng::Component, public eng::IPointerClickHandler {
public:
    static constexpr const char* FirstSelectDoneKey = "FirstSelectDone";

    struct Settings {
        CharacterSelecter* Selecter = nullptr;
        PlayerData* CharacterData = nullptr;  // the asset the characters database lists
        eng::Color ClosedCharacterColor{0.25f, 0.25f, 0.3f, 1};
    };

    explicit MenuCharacter(Settings settings) : _settings(settings) {}

    void UpdateView();
    void OnPointerClick(const eng::PointerEventData& data) override;
    // What a tap does, for the keys and the pad.
    void Click();

    PlayerData* CharacterData() const { return _settings.CharacterData; }

protected:
    void Start() override;

private:
    Settings _settings;
};

}  // namespace game
