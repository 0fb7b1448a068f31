#include <gtest/gtest.h>

#include <string>

#include "engine/core/Assets.h"
#include "game/bosses/DuckBossData.h"
#include "game/bosses/MarodeurBossData.h"
#include "support/GameSceneTest.h"

using namespace game;

namespace {

// What reading the shipped file with `field` replaced (or removed, for a null value) refuses, or "".
template <class T>
std::string ReadWith(const char* asset, const char* field, const eng::Json& value) {
    eng::Json json = eng::Assets::LoadJson(asset);
    if (value.is_null()) {
        json.erase(field);
    } else {
        json[field] = value;
    }
    T data;
    try {
        T::Read(data, eng::AssetReader(json, std::string(asset) + ".json"));
    } catch (const eng::AssetError& e) {
        return e.what();
    }
    return "";
}

using BossDataTest = testsupport::GameSceneTest;

// The shipped bosses read; a drill of fewer than two rows, a king with fewer than two points for its
// reinforcements or without the hand its fans turn from, or cells off the arena's floor, stop the
// start naming the file and the field.
TEST_F(BossDataTest, ShortRowsPointsAndAMissingHandAreLoadErrorsNamingTheField) {
    EXPECT_EQ(ReadWith<DuckBossData>(DuckBossData::DefaultAsset, "_hp", 60), "");
    EXPECT_EQ(ReadWith<MarodeurBossData>(MarodeurBossData::DefaultAsset, "_hp", 70), "");
    struct Case {
        bool King;
        const char* Field;
        eng::Json Value;
        const char* Says;
    };
    const Case cases[] = {
        {false, "_drillRows", eng::Json::parse(R"([{"From": [0, 0], "To": [16, 1]}])"), "at least two rows"},
        {false, "_drillRows", eng::Json::array(), "at least two rows"},
        {false, "_drillRows", eng::Json::parse(R"([{"From": [0, 0], "To": [16, 1]}, {"From": [0, 3], "To": [40, 4]}])"),
         "outside"},
        {true, "_enemyPoints", eng::Json::parse("[[12, 12]]"), "at least two points"},
        {true, "_gunPivot", nullptr, "hand"},
        {true, "_enemyPrefab", "Nobody", "no enemy named"},
        {false, "Start", eng::Json::parse("[30, 3]"), "outside"},
        {false, "CastSound", "silence", "no sound clip"},
        {true, "_maxCastTime", 2, "_maxCastTime"},
    };
    for (const Case& c : cases) {
        const char* asset = c.King ? MarodeurBossData::DefaultAsset : DuckBossData::DefaultAsset;
        const std::string error = c.King ? ReadWith<MarodeurBossData>(asset, c.Field, c.Value)
                                         : ReadWith<DuckBossData>(asset, c.Field, c.Value);
        EXPECT_NE(error.find(std::string(asset) + ".json"), std::string::npos) << c.Field << ": " << error;
        EXPECT_NE(error.find(c.Field), std::string::npos) << c.Field << ": " << error;
        EXPECT_NE(error.find(c.Says), std::string::npos) << c.Field << ": " << error;
    }
}

}  // namespace
