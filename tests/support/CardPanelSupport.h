#pragma once
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/skills/Bonus.h"
#include "game/skills/SkillCard.h"
#include "game/skills/SkillsPanel.h"

namespace testsupport {

// What a player does on the open card panel: taps a card and then the next-level button. The card is
// the first whose bonus is repeatable, so that the level's hit points and coins are saved as they
// are (a repeatable bonus is applied from the next level on). Returns the bonus taken.
inline const game::Bonus* TakeACard(game::SkillsPanel& panel) {
    EXPECT_TRUE(panel.GetGameObject().ActiveInHierarchy()) << "the card panel is not open";
    const game::Bonus* taken = nullptr;
    for (game::SkillCard* card : panel.SkillCards()) {
        const game::Bonus* bonus = card->GetBonus();
        if (!card->GetGameObject().ActiveSelf() || !bonus || bonus->ApplyOnce()) continue;
        card->Button()->Click();
        taken = bonus;
        break;
    }
    EXPECT_NE(taken, nullptr) << "no repeatable bonus among the cards";
    if (eng::GameObject* next = panel.NextLevelButton()) next->GetComponent<eng::Button>()->Click();
    return taken;
}

}  // namespace testsupport
