/*
 * Fills one skill card from its asset and refuses data that could not work in play. The plain
 * fields are read first, because the checks after them need the skill name and the apply-once
 * flag. Each failure is reported under the key that caused it.
 */
#include "game/skills/Bonus.h"

#include "engine/render/SpriteLibrary.h"
#include "game/skills/PlayerSkills.h"

namespace game {

void Bonus::Read(Bonus& bonus, const eng::AssetReader& reader) {
    bonus._id = reader.Int("Id", 0);
    bonus._applyOnce = reader.Bool("ApplyOnce", true);
    bonus._skillName = reader.String("SkillName");
    bonus._cardName = reader.String("CardName", "");
    bonus._shortDescription = reader.String("ShortDescription", "");
    std::optional<PlayerSkills::Reach> reach = PlayerSkills::ReachOf(bonus._skillName);
    // The next check dereferences `reach`, so it relies on Fail not returning here.
    if (!reach) reader.Fail("SkillName", "\"" + bonus._skillName + "\" names no skill of the player");
    if (bonus._applyOnce && *reach == PlayerSkills::Reach::Level)
        reader.Fail("ApplyOnce", "the bonus \"" + bonus._skillName +
                                     "\" only changes the current level, which ends as its card is chosen: "
                                     "applied once it would do nothing (make it false)");
    // Read without a fallback, unlike the card's texts.
    std::string icon = reader.String("SkillIcon");
    bonus._skillIcon = eng::SpriteLibrary::Find(icon);
    if (!bonus._skillIcon) reader.Fail("SkillIcon", "no sprite named \"" + icon + "\"");
}

}  // namespace game
