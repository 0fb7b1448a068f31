#pragma once
#include <string>

#include "engine/core/Assets.h"

namespace eng {
struct Sprite;
}

namespace game {

// One skill card: the name of the `PlayerSkills` method it applies (also the stem of its text keys,
// SkillName + "Name" and SkillName + "Description"), whether it is applied once when chosen or at every
// later level start, and its icon.
class Bonus {
public:
    Bonus() = default;
    Bonus(std::string skillName, bool applyOnce, const eng::Sprite* skillIcon = nullptr)
        : _applyOnce(applyOnce), _skillName(std::move(skillName)), _skillIcon(skillIcon) {}

    const std::string& SkillName() const { return _skillName; }
    const std::string& CardName() const { return _cardName; }
    const std::string& ShortDescription() const { return _shortDescription; }
    const eng::Sprite* SkillIcon() const { return _skillIcon; }
    bool ApplyOnce() const { return _applyOnce; }

    // Refuses a skill name that names no skill, and a bonus applied once whose skill only changes the
    // level (the level ends as the card is chosen, so it would do nothing).
    static void Read(Bonus& bonus, const eng::AssetReader& reader);

private:
    int _id = 0;  // the designer's number
    bool _applyOnce = true;
    std::string _skillName;
    std::string _cardName;          // the designer's label; the card shows its texts by key
    std::string _shortDescription;  // the designer's note
    const eng::Sprite* _skillIcon = nullptr;
};

}  // namespace game
