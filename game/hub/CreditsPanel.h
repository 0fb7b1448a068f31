#pragma once
#include "engine/core/Component.h"
#include "game/player/PlayersMoney.h"

namespace eng {
class Text;
}

namespace game {

// The hub's label of the credits balance: shown from the start and after every change.
class CreditsPanel : public eng::Component {
public:
    struct Settings {
        eng::Text* CreditsText = nullptr;
    };

    explicit CreditsPanel(Settings settings) : _settings(settings) {}

    // Listens to the balance for the scene's life.
    void Construct(PlayersMoney& playersMoney);
    // The label: the balance as plain digits.
    void UpdateCreditsText(int credits);

protected:
    void Start() override;

private:
    Settings _settings;  // the label is the panel's own child
    PlayersMoney* _playersMoney = nullptr;
};

}  // namespace game
