/*
 * Loads the cave level once for each language, deals the skill cards and checks both the texts
 * they hold and the pixels drawn for them. SetUp switches drawing to SDL and puts input, events,
 * settings and the random state at known values. The test sets the language before it loads the
 * scene, gives the cards time to arrive, picks one and captures a single frame, on which all the
 * widgets are then measured.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/GameLoop.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "engine/loc/Localization.h"
#include "engine/loc/LocalizedText.h"
#include "engine/render/Graphics.h"
#include "engine/render/PngWriter.h"
#include "engine/render/SdlBackend.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Game.h"
#include "game/frame/LevelsConfig.h"
#include "game/frame/SceneSwitcher.h"
#include "game/player/Player.h"
#include "game/player/PlayerData.h"
#include "game/skills/Bonus.h"
#include "game/skills/SkillCard.h"
#include "game/skills/SkillsPanel.h"
#include "game/ui/LocalizationManager.h"
#include "support/GameTestSupport.h"
#include "support/SdlPicture.h"

using namespace eng;

namespace {

// The card panel of the real cave level, drawn by SDL (in a window when there is a display, off
// screen otherwise) in each language. With CAVEBOUND_KEEP_FRAMES set, the frames are written there.
class CardPanelPictureTest : public testsupport::SceneTest {
protected:
    game::PlayerData& runData = Assets::Get<game::PlayerData>("characters/RunData");
    // runData is a reference, so the test changes the asset itself. This copy is taken when the
    // fixture is built, before SetUp, and TearDown writes it back.
    game::PlayerData savedRunData = runData;
    std::string startLanguage = Localization::Shared().CurrentLanguage();

    void SetUp() override {
        SceneTest::SetUp();
        // GTEST_SKIP returns from SetUp and the test body is not run, but TearDown still is, so it
        // must work without the lines below having run.
        if (std::string error = testsupport::UseSdlDrawing(); !error.empty()) GTEST_SKIP() << "SDL cannot draw here: " << error;
        Input::Reset();
        EventSystem::Reset();
        SettingsStore::DeleteAll();
        Random::InitState(3);
        game::LevelsConfig::Default().CurrentLevel = 0;
        game::RegisterGame();
    }
    void TearDown() override {
        SceneTest::TearDown();
        Graphics::SetBackend(nullptr);
        EventSystem::Reset();
        runData = savedRunData;
        Localization::Shared().SetLanguage(startLanguage);
        game::LocalizationManager::SetLanguage(0);
    }

    PixelImage Frame(const std::string& name) {
        auto image = testsupport::CaptureFrame(name);
        EXPECT_TRUE(image.has_value());
        // EXPECT does not stop the caller, so a failed capture hands back a default image instead
        // of reading an empty optional.
        return image ? *image : PixelImage{};
    }
    // How many different colours the widget's screen rectangle holds (rows of the image from the top).
    static size_t Colours(const PixelImage& image, const RectTransform& widget) {
        Vector2 corners[4];
        widget.ScreenCorners(corners);
        std::set<uint32_t> seen;
        // The edges are left out: a side from 10 to 20 is scanned from 11 to 19. Screen y grows
        // upwards while image rows count from the top, so in an image 720 high y = 0 is read from
        // row 719.
        for (int y = static_cast<int>(corners[0].y) + 1; y < static_cast<int>(corners[2].y); ++y)
            for (int x = static_cast<int>(corners[0].x) + 1; x < static_cast<int>(corners[2].x); ++x)
                if (x >= 0 && y >= 0 && x < image.Width && y < image.Height) seen.insert(image.At(x, image.Height - 1 - y));
        return seen.size();
    }
};

TEST_F(CardPanelPictureTest, TheCardsShowTheirIconsAndTextsInEachLanguage) {
    struct Case {
        const char* Language;
        int TableIndex;
        const char* Title;
    };
    for (Case c : {Case{"en", 0, "Choose a skill"}, Case{"ru", 1, "Выберите навык"}}) {
        SCOPED_TRACE(c.Language);
        ASSERT_TRUE(Localization::Shared().SetLanguage(c.Language));
        // The language is kept in two places, one set by code and one by table index, and both
        // must agree before the scene loads.
        game::LocalizationManager::SetLanguage(c.TableIndex);
        // The second language starts without bonuses left from the first round.
        runData.ActiveBonuses.clear();
        SceneManager::Instance().LoadSceneNow(2);
        Scene& scene = Active();
        auto& panel = scene.GetContainer().Resolve<game::SkillsPanel>();
        RunFrames(3, 1.0f / 60);
        panel.GetGameObject().SetActive(true);
        panel.Show(*scene.FindObjectOfType<game::Player>(), *scene.FindObjectOfType<game::SceneSwitcher>());
        RunSeconds(1.5f, 1.0f / 60);
        game::SkillCard& picked = *panel.SkillCards()[1];
        picked.Select();
        PixelImage image = Frame(std::string("card_panel_") + c.Language + ".png");

        EXPECT_EQ(scene.Find("Title")->GetComponent<Text>()->GetText(), c.Title);
        for (game::SkillCard* card : panel.SkillCards()) {
            const std::string& skill = card->GetBonus()->SkillName();
            auto labels = card->GetGameObject().GetComponentsInChildren<LocalizedText>(true);
            ASSERT_EQ(labels.size(), 2u);
            EXPECT_EQ(labels[0]->Text(), Localization::Shared().Translate(skill + "Name", c.Language));
            // If a lookup gave back the key itself, the equality above would still hold; this
            // check catches that.
            EXPECT_NE(labels[0]->Text(), skill + "Name") << "a text, not its key";
            for (const char* part : {"Icon", "Name", "Description"}) {
                GameObject* widget = nullptr;
                for (Transform* child : card->GetTransform().Children())
                    if (child->GetGameObject().Name == part) widget = &child->GetGameObject();
                ASSERT_NE(widget, nullptr) << part;
                // A flat box on a flat ground already gives two colours, so a drawn icon or text
                // has to show at least a third.
                EXPECT_GT(Colours(image, *widget->GetComponent<RectTransform>()), 2u) << skill << " " << part << " is drawn";
            }
        }
    }
}

}  // namespace
