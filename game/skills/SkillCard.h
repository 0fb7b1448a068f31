#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class Image;
class LocalizedText;
class RectTransform;
struct Sprite;
}  // namespace eng

namespace game {

class Bonus;
class SkillsPanel;

// One card slot of the skill-card panel: shows a bonus's icon, name and description (by the keys
// SkillName + "Name" and SkillName + "Description"), slides in from the left, and picks its bonus on
// the panel when tapped; its frame shows whether it is the picked one.
class SkillCard : public eng::Component {
public:
    static constexpr float SlideTime = 0.5f;
    // How far left of its place a card starts, in card widths.
    static constexpr float SlideDistance = 2;

    struct Settings {
        eng::Image* SkillIcon = nullptr;
        eng::Image* SkillLayout = nullptr;  // the frame
        const eng::Sprite* DefaultSkillLayout = nullptr;
        const eng::Sprite* SelectedSkillLayout = nullptr;
        eng::LocalizedText* SkillNameLocal = nullptr;
        eng::LocalizedText* SkillDescriptionLocal = nullptr;
        eng::Button* Button = nullptr;  // the card's tap: Select
    };

    SkillCard() : SkillCard(Settings{}) {}
    explicit SkillCard(Settings settings);

    void Init(SkillsPanel& skillsPanel, Bonus& bonus, float showDelay);
    // The card's tap.
    void Select();
    void ChangeSelectedState(bool selected);
    void ShowAnimation(float delay);
    // Off once the choice is being applied: later taps do nothing.
    void SetInteractable(bool interactable);

    Bonus* GetBonus() const { return _bonus; }
    bool IsSelected() const { return _selected; }
    eng::Button* Button() const { return _button.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    eng::Ref<eng::Image> _skillIcon;
    eng::Ref<eng::Image> _skillLayout;
    const eng::Sprite* _defaultSkillLayout;
    const eng::Sprite* _selectedSkillLayout;
    eng::Ref<eng::LocalizedText> _skillNameLocal;
    eng::Ref<eng::LocalizedText> _skillDescriptionLocal;
    eng::Ref<eng::Button> _button;
    SkillsPanel* _skillsPanel = nullptr;  // the panel of the same scene, which outlives its cards' use
    Bonus* _bonus = nullptr;              // data assets live for the whole program
    bool _selected = false;
    // Where the card rests, taken the first time it slides in so that a second showing ends there too.
    std::optional<float> _restX;
    eng::Connection _click;
};

}  // namespace game
