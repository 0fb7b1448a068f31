#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {
class Collider2D;
class GameObject;
class Transform;
}  // namespace eng

namespace game {

// The fire field the dynamite leaves: whatever walks into it is set on fire (a hit of 0 fire damage,
// once per entry); after its life time three of its flames go out, one every half second, and it
// goes back to the thrown item, switched off.
class EffectsField : public eng::Component {
public:
    struct Settings {
        std::vector<eng::GameObject*> FieldElements;  // the visible flames, at least one
        float LifeTime = 2;  // seconds the full field lasts before it starts to fade
        // The one who threw it walks through its own fire unharmed unless the data says otherwise.
        bool HurtsThrower = false;
    };

    static constexpr int FadingSteps = 3;
    static constexpr float FadeStepTime = 0.5f;

    explicit EffectsField(Settings settings);

    // Where the field goes back to when it ends.
    void SetParent(eng::Transform* parent);
    // Who threw it; null: nobody is spared.
    void SetThrower(eng::GameObject* thrower);

    const Settings& GetSettings() const { return _settings; }

protected:
    void OnEnable() override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;

private:
    eng::Routine Burn();
    bool IsThrower(const eng::GameObject& object) const;

    Settings _settings;
    std::vector<eng::Ref<eng::GameObject>> _fieldElements;
    eng::Ref<eng::GameObject> _parent;
    eng::Ref<eng::GameObject> _thrower;
};

}  // namespace game
