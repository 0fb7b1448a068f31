#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Assets.h"
#include "engine/core/GameLoop.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "game/hub/CharactersDatabase.h"
#include "game/player/BodyPartsManager.h"
#include "game/player/PlayerData.h"
#include "support/GameTestSupport.h"

using namespace eng;
using game::BodyPartsManager;
using game::PlayerData;

namespace {

// The player's body as the level scenes make it: a sprite, the miner's controller and the body parts
// that dress it from a run data of the test's own.
class BodyPartsManagerTest : public testsupport::SceneTest {
protected:
    PlayerData runData;
    Animator* animator = nullptr;
    BodyPartsManager* parts = nullptr;

    void Build(const std::string& skin, std::vector<std::string> states = {"idle", "run", "death"}) {
        runData.SkinName = skin;
        LoadScene([&](Scene& s) {
            auto& body = s.CreateObject("Body");
            body.AddComponent<SpriteRenderer>(SpriteLibrary::Find("Miner_idle"));
            animator = &body.AddComponent<Animator>(&Assets::Get<AnimatorController>("animations/Player"));
            parts = &body.AddComponent<BodyPartsManager>(BodyPartsManager::Settings{std::move(states), &runData});
        });
        RunFrames(1);
    }
    const Sprite* Shown() const { return animator->GetGameObject().GetComponent<SpriteRenderer>()->GetSprite(); }
};

TEST_F(BodyPartsManagerTest, EveryCharacterOfTheGameWearsItsOwnClipsInPlaceOfTheMinersOnes) {
    for (const PlayerData* character : game::CharactersDatabase::Default().Characters()) {
        SCOPED_TRACE(character->SkinName);
        Build(character->SkinName);
        for (const char* state : {"idle", "run", "death"}) {
            const AnimationClip* own = AnimationClip::TryLoad(BodyPartsManager::ClipPath(character->SkinName, state));
            EXPECT_EQ(animator->GetClipOverride(std::string("Miner_") + state), own) << state;
            if (character->SkinName == "Miner") {
                EXPECT_EQ(own, nullptr) << "the miner plays the base clips";
            } else {
                ASSERT_NE(own, nullptr) << "every other character has its own " << state << " clip";
                EXPECT_EQ(own->Name, character->SkinName + "_" + state);
            }
        }
        const std::string idle = character->SkinName == "Miner" ? "Miner_idle" : character->SkinName + "_idle";
        EXPECT_EQ(animator->CurrentClip()->Name, idle);
        EXPECT_EQ(Shown(), SpriteLibrary::Find(idle + "_0")) << "the body shows the character's own frame";

        // Walking plays the character's run, with the miner's steps.
        animator->SetBool("Move", true);
        RunFrames(2);
        const std::string run = character->SkinName == "Miner" ? "Miner_run" : character->SkinName + "_run";
        EXPECT_EQ(animator->CurrentClip()->Name, run);
        EXPECT_EQ(animator->CurrentClip()->Events.size(), 2u);
    }
}

TEST_F(BodyPartsManagerTest, AStateWithoutAClipOfItsOwnKeepsTheDefaultAndAnUnknownStateIsSkipped) {
    // No character of that name: every state plays the base clip.
    Build("Stranger");
    for (const auto& pair : animator->ClipOverrides()) EXPECT_EQ(pair.Override, nullptr) << pair.BaseClip;
    EXPECT_EQ(animator->CurrentClip()->Name, "Miner_idle");

    // The cowboy has no "fly" clip and the controller has no "Miner_fly": nothing changes for it,
    // and the listed states are dressed all the same.
    Build("Cowboy", {"fly", "idle"});
    EXPECT_EQ(animator->GetClipOverride("Miner_idle")->Name, "Cowboy_idle");
    EXPECT_EQ(animator->GetClipOverride("Miner_run"), nullptr) << "a state not listed stays the miner's";

    Build("Cowboy", {});
    for (const auto& pair : animator->ClipOverrides()) EXPECT_EQ(pair.Override, nullptr) << "an empty list leaves the default look";
}

TEST_F(BodyPartsManagerTest, SetSkinDressesThePlayerFromTheRunDataAgain) {
    Build("Cowboy");
    EXPECT_EQ(animator->CurrentClip()->Name, "Cowboy_idle");
    PlayerData ignored;
    ignored.SkinName = "Cowboy";
    runData.SkinName = "Scavenger";
    parts->SetSkin(ignored);  // the argument is not what counts: the run data is
    RunFrames(1);
    EXPECT_EQ(animator->GetClipOverride("Miner_idle")->Name, "Scavenger_idle");
    EXPECT_EQ(animator->CurrentClip()->Name, "Scavenger_idle");
    runData.SkinName = "Miner";
    parts->SetSkin(runData);
    RunFrames(1);
    EXPECT_EQ(animator->CurrentClip()->Name, "Miner_idle") << "back to the base clips";
}

TEST(BodyPartsClipOverridesTest, PairsAreFoundByTheirBaseClipsName) {
    AnimationClip a, b;
    BodyPartsManager::AnimationClipOverrides overrides(2);
    overrides.Add({"Miner_idle", nullptr});
    overrides.Add({"Miner_run", &a});
    EXPECT_EQ(overrides.Get("Miner_run"), &a);
    EXPECT_EQ(overrides.Get("Miner_fly"), nullptr);
    EXPECT_TRUE(overrides.Set("Miner_idle", &b));
    EXPECT_FALSE(overrides.Set("Miner_fly", &b)) << "no pair to set";
    EXPECT_EQ(overrides.Pairs().size(), 2u);
    EXPECT_EQ(overrides.Get("Miner_idle"), &b);
    EXPECT_EQ(BodyPartsManager::ClipPath("Cowboy", "run"), "animations/PlayerAnimations/Cowboy/Cowboy_run");
}

}  // namespace
