#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class VirtualCamera;
}  // namespace eng

namespace game {

class BodyPartsManager;
class CharacterSelectPanel;
class MenuCharacter;
class PlayerData;
class SaveManager;

// The hub's choice of a character: a tapped figure draws the zoom camera onto it and opens the select
// or buy panel; the selection makes it the run's character, and the hub's player, dressed as it,
// takes the figure's place. The figures' tints follow each load of the characters' flags.
//   browsing --tap--> zoomed --Back--> browsing;  zoomed --Select--> selected (final for the scene)
class CharacterSelecter : public eng::Component {
public:
    static constexpr int ZoomPriority = 100;
    static constexpr int ZoomedOutPriority = 0;

    struct Settings {
        eng::GameObject* Finger = nullptr;
        eng::GameObject* MovementJoystick = nullptr;  // none: the keys and the pad steer
        eng::VirtualCamera* ZoomCamera = nullptr;
        eng::GameObject* CharacterSelectPanel = nullptr;
        eng::GameObject* Player = nullptr;  // the hub's player, inactive until a selection
        game::BodyPartsManager* BodyPartsManager = nullptr;
        game::SaveManager* SaveManager = nullptr;
    };

    explicit CharacterSelecter(Settings settings) : _settings(settings) {}

    // The tapped character; the panel fills itself from it.
    eng::Event<PlayerData&> CharacterClicked;

    // Figures are added by the scene as it makes them, in the order the keys walk through them.
    void AddCharacter(MenuCharacter& character) { _characters.emplace_back(&character); }
    // The panel's object, made after the selecter since the panel listens to it.
    void SetPanel(eng::GameObject& panel) { _settings.CharacterSelectPanel = &panel; }
    std::vector<MenuCharacter*> Characters() const;

    void ZoomOnCharacter(eng::GameObject& character);
    void ZoomOutCamera();
    // The selection; without a figure tapped before it, or a second time, nothing happens (false).
    bool SetPlayerData(PlayerData& playerData);
    void UpdateSkinsView();

    // The figure tapped last, or null.
    eng::GameObject* CharacterPoint() const { return _characterPoint.Get(); }
    bool IsSelected() const { return _selected; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Settings _settings;  // the hub's own objects, which live as long as the selecter
    std::vector<eng::Ref<MenuCharacter>> _characters;
    eng::Ref<eng::GameObject> _characterPoint;
    eng::Connection _loaded;
    bool _selected = false;
};

}  // namespace game
