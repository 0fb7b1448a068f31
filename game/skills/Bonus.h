#pragma once
#include <string>

#include "engine/core/Assets.h"

namespace game {

// One skill card: the name of the skill method it applies (also the stem of its text keys).
class Bonus {
public:
    std::string SkillName;
    bool ApplyOnce = true;
    std::string Icon;

    static void Read(Bonus& bonus, const eng::AssetReader& reader) {
        bonus.SkillName = reader.String("SkillName");
        bonus.ApplyOnce = reader.Bool("ApplyOnce", true);
        bonus.Icon = reader.String("Icon", "");
    }
};

}  // namespace game
