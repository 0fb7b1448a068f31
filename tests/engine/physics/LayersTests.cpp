/*
 * Checks the table that says which physics layers touch, and the bit masks built from its names.
 * The first two tests read the current table through PhysicsLayers and LayerMask. The last two
 * hand small JSON tables to Parse, which either builds a symmetric matrix or throws an AssetError
 * that names the file and the field.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsLayers.h"

using namespace eng;

TEST(PhysicsLayers, TheShippedTableNamesTheGamesLayersAndKeepsBulletsOffTheirOwnSide) {
    const auto& t = PhysicsLayers::Current();
    EXPECT_LE(t.LayerCount(), PhysicsLayers::MaxLayers);
    EXPECT_EQ(t.NameToLayer("Default"), 0);
    for (const char* name : {"TransparentObjects", "Player", "Enemy", "Walls", "PlayerBullet", "EnemyBullet", "Loot",
                             "Interactible", "Obstacle"})
        EXPECT_GE(t.NameToLayer(name), 0) << name;
    // The loop above has shown that the names used here exist, so a false below means that the
    // layers are kept apart, not that a name is missing.
    auto touches = [&](const char* a, const char* b) { return t.Collides(t.NameToLayer(a), t.NameToLayer(b)); };
    EXPECT_TRUE(touches("Player", "Walls"));
    EXPECT_TRUE(touches("EnemyBullet", "Player"));
    EXPECT_TRUE(touches("PlayerBullet", "Enemy"));
    EXPECT_FALSE(touches("PlayerBullet", "Player"));
    EXPECT_FALSE(touches("EnemyBullet", "Enemy"));
    // The dead and the rolling stay inside the cave but touch nobody.
    EXPECT_TRUE(touches("TransparentObjects", "Walls"));
    EXPECT_FALSE(touches("TransparentObjects", "PlayerBullet"));
    EXPECT_FALSE(touches("TransparentObjects", "Player"));
    for (int a = 0; a < t.LayerCount(); ++a)
        for (int b = 0; b < t.LayerCount(); ++b) EXPECT_EQ(t.Collides(a, b), t.Collides(b, a));
    // Indices outside the table answer false: layers count from 0, so with at most 16 of them the
    // last possible index is 15.
    EXPECT_FALSE(t.Collides(0, 16));
    EXPECT_FALSE(t.Collides(-1, 0));
}

TEST(PhysicsLayers, MasksByName) {
    int player = LayerMask::NameToLayer("Player"), walls = LayerMask::NameToLayer("Walls");
    // Each layer is one bit, at the place of its index.
    EXPECT_EQ(LayerMask::GetMask({"Player", "Walls"}), (1 << player) | (1 << walls));
    EXPECT_EQ(LayerMask::LayerToName(walls), "Walls");
    EXPECT_EQ(LayerMask::LayerToName(16), "") << "past the table";
    std::vector<std::string> logged;
    int id = Log::AddListener([&](LogLevel, const std::string& m) { logged.push_back(m); });
    // The unknown name adds no bit and is logged once; the known one still counts.
    EXPECT_EQ(LayerMask::GetMask({"Walls", "Nowhere"}), 1 << walls);
    // Removed before the ASSERT, which may leave the test early and would then keep a listener
    // that refers to a dead vector.
    Log::RemoveListener(id);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("Nowhere"), std::string::npos);
}

TEST(PhysicsLayers, ParseBuildsASymmetricMatrix) {
    auto t = PhysicsLayers::Parse(Json::parse(R"({
        "Layers": ["Default", "A", "B", "C", "Hidden"],
        "Collisions": {"A": ["B"], "C": ["*"]},
        "DefaultQueryExcludes": ["Hidden"]
    })"), "test.json");
    // Indices follow the list: Default 0, A 1, B 2, C 3, Hidden 4. Only A names B, yet the pair
    // holds both ways.
    EXPECT_TRUE(t.Collides(1, 2));
    EXPECT_TRUE(t.Collides(2, 1));
    EXPECT_FALSE(t.Collides(1, 1));
    EXPECT_FALSE(t.Collides(0, 1));
    // The star takes in every layer, C itself included.
    for (int layer = 0; layer < 5; ++layer) EXPECT_TRUE(t.Collides(3, layer)) << layer;
    EXPECT_EQ(t.DefaultQueryMask() & (1 << 4), 0);
    EXPECT_NE(t.DefaultQueryMask() & (1 << 3), 0);
}

TEST(PhysicsLayers, ABadTableNamesTheFileAndTheField) {
    struct Case {
        const char* json;
        const char* field;
    };
    // Builds the names L0 to L16, one more than the table may hold. The cases keep a bare pointer
    // into this string, so it must stay alive and unchanged until the loop is done.
    std::string seventeen = R"({"Layers": [)";
    for (int i = 0; i < 17; ++i) seventeen += (i ? ",\"L" : "\"L") + std::to_string(i) + "\"";
    seventeen += "]}";
    std::vector<Case> cases = {
        {R"({"Collisions": {}})", "Layers"},
        {seventeen.c_str(), "Layers"},
        {R"({"Layers": ["A", "B", "A"]})", "Layers[2]"},
        {R"({"Layers": ["A"], "Collisions": {"B": ["A"]}})", "Collisions.B"},
        {R"({"Layers": ["A"], "Collisions": {"A": ["A", "Z"]}})", "Collisions.A[1]"},
        {R"({"Layers": ["A"], "Collisions": {"A": "A"}})", "Collisions.A"},
        {R"({"Layers": ["A"], "DefaultQueryExcludes": ["Q"]})", "DefaultQueryExcludes[0]"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            PhysicsLayers::Parse(Json::parse(c.json), "config/physics_layers.json");
            // Reached only if Parse took the table.
            ADD_FAILURE() << "accepted";
        } catch (const AssetError& e) {
            EXPECT_EQ(e.File, "config/physics_layers.json");
            // The field is a path into the JSON: Layers[2] is the repeated A, at index 2.
            EXPECT_EQ(e.Field, c.field);
        }
    }
}
