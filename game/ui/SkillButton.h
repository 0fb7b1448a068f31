#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class Image;
}  // namespace eng

namespace game {

class Bonus;

// One bonus of the run on the pause panel: its icon, and a tap that hands the bonus's text keys on.
class SkillButton : public eng::Component {
public:
    struct Settings {
        eng::Image* SkillImage = nullptr;
        eng::Button* Button = nullptr;  // the tap
    };

    SkillButton() : SkillButton(Settings{}) {}
    explicit SkillButton(Settings settings);

    // (SkillName + "Name", SkillName + "Description") of the button's bonus, on a tap.
    eng::Event<const std::string&, const std::string&> ButtonClicked;

    void Init(Bonus& bonus);
    // The tap; nothing before Init.
    void Click();

    Bonus* GetBonus() const { return _bonus; }
    eng::Button* Button() const { return _button.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    eng::Ref<eng::Image> _skillImage;
    eng::Ref<eng::Button> _button;
    Bonus* _bonus = nullptr;  // data assets live for the whole program
    eng::Connection _click;
};

}  // namespace game
