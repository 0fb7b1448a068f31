#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace eng {
class Collider2D;
}

namespace game {

// A shield of the orbiting field: stops enemy bullets, and vanishes with the last it can take (its
// field brings it back whole).
class Shield : public eng::Component {
public:
    struct Settings {
        int MaxHp = 2;
    };

    explicit Shield(Settings settings) : _settings(settings) {}

    // Raised as it vanishes; its field listens.
    eng::Event<> OnHide;

    int Hp() const { return _hp; }

protected:
    void OnEnable() override { _hp = _settings.MaxHp; }
    void OnTriggerEnter2D(eng::Collider2D& other) override;

private:
    Settings _settings;
    int _hp = 0;
};

}  // namespace game
